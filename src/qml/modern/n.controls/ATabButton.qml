// ATabButton (modern look): one tab of a tab bar (NTabBar or TabBar): a rounded pill in
// the selected colour when current.
// Public: text, `fontSize` (14), checked (current), enabled, `accessibleName`;
//   signal clicked().
// Keys: Tab reaches the bar; Space, Enter and Return select the tab.
import QtQuick 2.15
import QtQuick.Controls 2.15

TabButton {
    id: control

    property int fontSize: nStyle.fontSizeBody
    property string accessibleName: text

    implicitHeight: nStyle.widgetHeight
    focusPolicy: Qt.StrongFocus
    hoverEnabled: true
    font.family: "Inter"
    font.pixelSize: fontSize
    font.weight: checked ? Font.DemiBold : Font.Medium

    Accessible.role: Accessible.PageTab
    Accessible.name: accessibleName
    Accessible.selected: checked
    Keys.onReturnPressed: { checked = true; clicked() }
    Keys.onEnterPressed: { checked = true; clicked() }

    contentItem: Text {
        textFormat: Text.PlainText
        text: control.text
        font: control.font
        color: control.checked ? (nStyle.tabBackgroundColor === "transparent" ? "white" : nStyle.tabFontColor)
                               : nStyle.tabFontColor
        opacity: control.checked || control.hovered ? 1.0 : 0.75
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
        elide: Text.ElideRight
    }

    background: Rectangle {
        radius: 10
        color: control.checked ? nStyle.tabSelectedColor
                               : control.hovered ? Qt.rgba(0.5, 0.5, 0.5, 0.15) : "transparent"
        Behavior on color { ColorAnimation { duration: 150 } }
        NFocusRing {
            visible: control.visualFocus
            radius: parent.radius + margin
            margin: 1
        }
    }
}
