// AContextMenu (modern look): the Cut / Copy / Paste / Select all menu of a text field,
// an NTextMenu.
// Public: `target` (the text field), popupFor(field, x, y).
import QtQuick 2.15

NTextMenu {
}
