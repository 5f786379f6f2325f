// NLabel: text of the modern look in the primary font colour (Inter, 14 px).
// Public: everything of Label (text, font, wrapMode, elide, horizontalAlignment...).
// Accessible as static text named by its text.
import QtQuick 2.15
import QtQuick.Controls 2.15

Label {
    font.family: "Inter"
    font.pixelSize: nStyle.fontSizeBody
    color: nStyle.primaryBlackColor
    linkColor: nStyle.accentColor
    verticalAlignment: Text.AlignVCenter
    Accessible.role: Accessible.StaticText
    Accessible.name: text
}
