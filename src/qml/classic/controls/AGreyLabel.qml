// Secondary text of the classic look (the fourth label colour and its opacity).
import QtQuick 2.15
import QtQuick.Controls 2.15

Label {
    textFormat: Text.PlainText
    color: uiStyle.generalGreyLabelColor
    opacity: Number(uiStyle.generalGreyLabelOpacity)
    font.pixelSize: uiStyle.fontSizeNote
    wrapMode: Text.WordWrap
    Accessible.role: Accessible.StaticText
    Accessible.name: text
}
