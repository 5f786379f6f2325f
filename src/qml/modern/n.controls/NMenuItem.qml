// NMenuItem: one row of the menu panel (always drawn on the dark menu colour): an icon,
// the text and, optionally, a switch at the right.
// Public: text, `iconName` (icon of "qrc:/resources/icons/n/darkmode/", e.g. "settings"),
//   `iconMode` (true: only the icon, the text becomes its tool tip), `switchVisible`,
//   `checked` (the switch's state), `current` (highlighted as the page shown),
//   `accessibleName` (defaults to the text); signals clicked(), toggled() (a click on a
//   row with a switch toggles `checked` first).
// Keys: Tab reaches it; Space, Enter and Return act.
import QtQuick 2.15
import QtQuick.Controls 2.15

ItemDelegate {
    id: control

    property string iconName: ""
    property bool iconMode: false
    property bool switchVisible: false
    property bool current: false
    property string accessibleName: text
    checkable: switchVisible

    function act() {
        if (control.checkable) {
            control.toggle()
            control.toggled()
        }
        control.clicked()
    }

    implicitHeight: 48
    implicitWidth: iconMode ? 56 : 240
    leftPadding: 16
    rightPadding: 16
    focusPolicy: Qt.StrongFocus
    hoverEnabled: true
    font.family: "Inter"
    font.pixelSize: nStyle.fontSizeBodyLarge
    font.weight: Font.Medium
    opacity: enabled ? 1.0 : nStyle.opacityDisabledState

    Accessible.role: switchVisible ? Accessible.CheckBox : Accessible.MenuItem
    Accessible.name: accessibleName
    Accessible.checkable: switchVisible
    Accessible.checked: checked
    Keys.onReturnPressed: act()
    Keys.onEnterPressed: act()


    ToolTip.visible: iconMode && hovered
    ToolTip.delay: 400
    ToolTip.text: text

    contentItem: Item {
        implicitHeight: 24
        Image {
            id: icon
            anchors.verticalCenter: parent.verticalCenter
            x: control.iconMode ? (parent.width - width) / 2 : 0
            width: 24
            height: 24
            sourceSize.width: 24
            sourceSize.height: 24
            visible: control.iconName.length > 0
            source: visible ? "qrc:/resources/icons/n/darkmode/" + control.iconName + ".png" : ""
        }
        Text {
            textFormat: Text.PlainText
            anchors.left: icon.visible ? icon.right : parent.left
            anchors.leftMargin: icon.visible ? 14 : 0
            anchors.right: toggle.visible ? toggle.left : parent.right
            anchors.rightMargin: toggle.visible ? 10 : 0
            anchors.verticalCenter: parent.verticalCenter
            visible: !control.iconMode
            text: control.text
            font: control.font
            color: "white"
            elide: Text.ElideRight
        }
        Rectangle {
            id: toggle
            visible: control.switchVisible && !control.iconMode
            anchors.right: parent.right
            anchors.verticalCenter: parent.verticalCenter
            width: 40
            height: 22
            radius: 11
            color: control.checked ? nStyle.menuItemSwitchBackgroundColorChecked
                                   : nStyle.menuItemSwitchBackgroundColor
            border.width: 1
            border.color: control.checked ? color : Qt.rgba(1, 1, 1, 0.25)
            Behavior on color { ColorAnimation { duration: 150 } }
            Rectangle {
                width: 16
                height: 16
                radius: 8
                y: 3
                x: control.checked ? parent.width - width - 3 : 3
                color: control.checked ? nStyle.menuItemSwitchIndicatorColorChecked
                                       : nStyle.menuItemSwitchIndicatorColor
                border.width: 1
                border.color: Qt.rgba(1, 1, 1, 0.3)
                Behavior on x { NumberAnimation { duration: 150; easing.type: Easing.OutCubic } }
            }
        }
    }

    background: Rectangle {
        radius: 10
        color: control.current ? Qt.rgba(1, 1, 1, 0.14)
                               : control.down ? Qt.rgba(1, 1, 1, 0.12)
                                              : control.hovered ? Qt.rgba(1, 1, 1, 0.07) : "transparent"
        Rectangle {
            visible: control.current
            width: 3
            height: parent.height - 20
            radius: 1.5
            anchors.verticalCenter: parent.verticalCenter
            color: nStyle.accentColor
        }
        NFocusRing {
            visible: control.visualFocus
            radius: parent.radius + margin
            margin: 0
            border.color: "white"
        }
    }
}
