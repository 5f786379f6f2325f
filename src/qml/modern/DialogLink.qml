// A text link of the about and account dialogs: accent coloured, underlined on hover and
// keyboard focus, reachable with Tab; a click, Space, Enter or Return send activated().
import QtQuick 2.15

Text {
    id: link
    textFormat: Text.PlainText

    signal activated()

    color: nStyle.accentColor
    font.family: "Inter"
    font.pixelSize: nStyle.fontSizeBody
    font.weight: Font.Medium
    font.underline: mouse.containsMouse || activeFocus
    activeFocusOnTab: true
    elide: Text.ElideRight

    Accessible.role: Accessible.Link
    Accessible.name: text
    Accessible.onPressAction: link.activated()
    Keys.onReturnPressed: link.activated()
    Keys.onEnterPressed: link.activated()
    Keys.onSpacePressed: link.activated()

    Rectangle {
        anchors.fill: parent
        anchors.margins: -4
        radius: 6
        color: "transparent"
        border.width: link.activeFocus ? 2 : 0
        border.color: nStyle.accentColor
    }

    MouseArea {
        id: mouse
        anchors.fill: parent
        anchors.margins: -4
        hoverEnabled: true
        cursorShape: Qt.PointingHandCursor
        onClicked: link.activated()
    }
}
