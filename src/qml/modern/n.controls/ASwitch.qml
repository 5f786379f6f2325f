// ASwitch (modern look): an on/off switch with its text on the left, an NSwitch.
// Public: text, checked, enabled, `accessibleName`; signals toggled(), clicked().
// Keys: Tab reaches it; Space, Enter and Return toggle it.
import QtQuick 2.15

NSwitch {
}
