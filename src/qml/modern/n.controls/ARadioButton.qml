// ARadioButton (modern look): a radio button with an optional grey note, an NRadioButton.
// Public: text, `note`, checked, enabled, ButtonGroup.group, `accessibleName`;
//   signals toggled(), clicked().
// Keys: Tab reaches it; Space, Enter and Return check it.
import QtQuick 2.15

NRadioButton {
}
