// ALabel (modern look): plain text in the primary font colour, 14 px; wraps when given
// a width. Public: everything of Label.
import QtQuick 2.15

NLabel {
    wrapMode: Text.Wrap
}
