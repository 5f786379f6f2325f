// Plain text of the classic look (never read as markup) in the first label colour.
import QtQuick 2.15
import QtQuick.Controls 2.15

Label {
    textFormat: Text.PlainText
    color: uiStyle.generalDefaultLabelColor
    font.pixelSize: uiStyle.fontSizeBody
    wrapMode: Text.WordWrap
    elide: wrapMode === Text.NoWrap ? Text.ElideRight : Text.ElideNone
    Accessible.role: Accessible.StaticText
    Accessible.name: text
}
