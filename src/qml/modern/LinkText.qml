// A text link: accent colour, underlined while hovered or focused; Enter, Space or a
// click activate it.
import QtQuick 2.15
import QtQuick.Controls 2.15

AbstractButton {
    id: link

    signal activated()

    focusPolicy: Qt.StrongFocus
    hoverEnabled: true
    padding: 2
    Accessible.role: Accessible.Link
    Accessible.name: text
    Keys.onReturnPressed: activated()
    Keys.onEnterPressed: activated()
    onClicked: activated()

    contentItem: Text {
        textFormat: Text.PlainText
        text: link.text
        color: nStyle.accentColor
        font.pixelSize: nStyle.fontSizeBody
        font.weight: Font.DemiBold
        font.underline: link.hovered || link.visualFocus
    }
    background: null
}
