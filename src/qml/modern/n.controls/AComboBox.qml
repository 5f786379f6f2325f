// AComboBox (modern look): a drop-down list, an NComboBox.
// Public: model, `textRole` (for item models, e.g. "text"), currentIndex, currentText,
//   enabled, `accessibleName`; signal activated(index).
// Keys: Tab reaches it; Space, Enter and Return open it; Up and Down choose.
import QtQuick 2.15

NComboBox {
}
