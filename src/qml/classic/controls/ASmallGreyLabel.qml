// Small notes of the classic look (the fifth label colour and its opacity).
import QtQuick 2.15
import QtQuick.Controls 2.15

Label {
    color: uiStyle.settingsPageDefaultLabelColor2
    opacity: Number(uiStyle.generalSmallGreyLabelOpacity)
    font.pixelSize: 12
    wrapMode: Text.WordWrap
    Accessible.role: Accessible.StaticText
    Accessible.name: text
}
