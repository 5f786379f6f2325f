// ASmallGreyLabel (modern look): small notes in grey, 12 px, wrapping.
// Public: everything of Label.
import QtQuick 2.15

NLabel {
    font.pixelSize: nStyle.fontSizeSmall
    color: nStyle.secondaryTextColor
    wrapMode: Text.Wrap
    lineHeight: 1.1
}
