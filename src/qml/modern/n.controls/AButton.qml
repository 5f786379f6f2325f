// AButton (modern look): the look's push button, an NButton.
// Public: text, enabled, `primary` (true: filled; false: outlined), `iconSource`,
//   `accessibleName` (defaults to the text); signal clicked().
// Keys: Tab reaches it; Space, Enter and Return click it.
import QtQuick 2.15

NButton {
}
