// Small notes of the classic look, in the fourth label colour and opacity (the fifth
// label colour of the dark style is black, which does not read on its background).
import QtQuick 2.15
import QtQuick.Controls 2.15

Label {
    textFormat: Text.PlainText
    color: uiStyle.generalGreyLabelColor
    opacity: Number(uiStyle.generalGreyLabelOpacity)
    font.pixelSize: uiStyle.fontSizeSmall
    wrapMode: Text.WordWrap
    Accessible.role: Accessible.StaticText
    Accessible.name: text
}
