// ABrightLabel (modern look): emphasised text (semi-bold, primary colour, 14 px).
// Public: everything of Label.
import QtQuick 2.15

NLabel {
    font.weight: Font.DemiBold
    wrapMode: Text.Wrap
}
