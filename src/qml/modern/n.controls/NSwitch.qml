// NSwitch: an on/off switch with its text on the left (wrapping) and the track on the
// right, as in a settings row.
// Public: text, checked, enabled, `menuStyle` (true: the menu panel's switch colours and
//   white text), `accessibleName` (defaults to the text); signals toggled(), clicked().
//   React to the user with onToggled (also sent for Enter and Return).
// Keys: Tab reaches it; Space, Enter and Return toggle it.
import QtQuick 2.15
import QtQuick.Controls 2.15

Switch {
    id: control

    property bool menuStyle: false
    property string accessibleName: text

    readonly property color trackColor: menuStyle
        ? (checked ? nStyle.menuItemSwitchBackgroundColorChecked : nStyle.menuItemSwitchBackgroundColor)
        : (checked ? nStyle.switchBackgroundColorChecked : nStyle.switchBackgroundColor)
    readonly property color knobColor: menuStyle
        ? (checked ? nStyle.menuItemSwitchIndicatorColorChecked : nStyle.menuItemSwitchIndicatorColor)
        : (checked ? nStyle.switchIndicatorColorChecked : nStyle.switchIndicatorColor)

    implicitWidth: Math.max(implicitBackgroundWidth,
                            implicitContentWidth + leftPadding + rightPadding)
    implicitHeight: Math.max(nStyle.widgetHeight - 8, implicitContentHeight + topPadding + bottomPadding,
                             indicator.implicitHeight + topPadding + bottomPadding)
    leftPadding: 0
    rightPadding: text.length > 0 ? indicator.width + 16 : indicator.width
    topPadding: 6
    bottomPadding: 6
    spacing: nStyle.spacingLarge
    focusPolicy: Qt.StrongFocus
    hoverEnabled: true
    font.family: "Inter"
    font.pixelSize: nStyle.fontSizeBody
    opacity: enabled ? 1.0 : nStyle.opacityDisabledState

    Accessible.role: Accessible.CheckBox
    Accessible.name: accessibleName
    Accessible.checkable: true
    Accessible.checked: checked
    Keys.onReturnPressed: { control.toggle(); control.toggled(); }
    Keys.onEnterPressed: { control.toggle(); control.toggled(); }

    indicator: Rectangle {
        implicitWidth: 44
        implicitHeight: 24
        x: control.width - width
        y: control.topPadding + (control.availableHeight - height) / 2
        radius: height / 2
        color: control.trackColor
        border.width: 1
        border.color: control.checked ? control.trackColor
                                      : (control.menuStyle ? Qt.lighter(control.trackColor, 1.6)
                                                           : nStyle.borderColor)
        Behavior on color { ColorAnimation { duration: 150 } }

        Rectangle {
            width: 18
            height: 18
            radius: 9
            y: 3
            x: control.checked ? parent.width - width - 3 : 3
            color: control.knobColor
            border.width: control.checked ? 0 : 1
            border.color: Qt.darker(control.knobColor, 1.15)
            Behavior on x { NumberAnimation { duration: 150; easing.type: Easing.OutCubic } }
        }

        NFocusRing {
            visible: control.visualFocus
            radius: parent.radius + margin
        }
    }

    contentItem: Text {
        textFormat: Text.PlainText
        text: control.text
        font: control.font
        color: control.menuStyle ? "white" : nStyle.primaryBlackColor
        wrapMode: Text.Wrap
        verticalAlignment: Text.AlignVCenter
        lineHeight: 1.1
    }
}
