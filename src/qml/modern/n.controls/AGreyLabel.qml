// AGreyLabel (modern look): secondary text in grey, 13 px, wrapping.
// Public: everything of Label.
import QtQuick 2.15

NLabel {
    font.pixelSize: nStyle.fontSizeNote
    color: nStyle.secondaryTextColor
    wrapMode: Text.Wrap
    lineHeight: 1.1
}
