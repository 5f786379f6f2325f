// NLabel: plain text of the modern look (never read as markup) in the primary font colour
// (Inter, 14 px). Public: everything of Label (text, font, wrapMode, elide, alignment...).
// Accessible as static text named by its text.
import QtQuick 2.15
import QtQuick.Controls 2.15

Label {
    textFormat: Text.PlainText
    font.family: "Inter"
    font.pixelSize: nStyle.fontSizeBody
    color: nStyle.primaryBlackColor
    verticalAlignment: Text.AlignVCenter
    Accessible.role: Accessible.StaticText
    Accessible.name: text
}
