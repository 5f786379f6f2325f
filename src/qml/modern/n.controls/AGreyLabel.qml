// AGreyLabel (modern look): secondary text in grey, 13 px, wrapping.
// Public: everything of Label.
import QtQuick 2.15

NLabel {
    font.pixelSize: 13
    color: nStyle.darkMode ? nStyle.gray02Color : nStyle.greyLabelColor
    wrapMode: Text.Wrap
    lineHeight: 1.1
}
