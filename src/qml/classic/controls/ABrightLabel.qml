// Emphasised text of the classic look (the second label colour, semi-bold).
import QtQuick 2.15
import QtQuick.Controls 2.15

Label {
    textFormat: Text.PlainText
    color: uiStyle.generalBrightLabelColor
    font.pixelSize: uiStyle.fontSizeBody
    font.weight: Font.DemiBold
    wrapMode: Text.WordWrap
    Accessible.role: Accessible.StaticText
    Accessible.name: text
}
