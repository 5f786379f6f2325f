// ATextField (modern look): a one-line text field, an NTextField.
// Public: text, placeholderText, echoMode, validator, maximumLength, readOnly, `error`,
//   `iconName`, `accessibleName`; signals accepted(), editingFinished(), textEdited().
// Keys: Tab reaches it; Enter and Return send accepted().
import QtQuick 2.15

NTextField {
}
