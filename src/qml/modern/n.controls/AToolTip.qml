// AToolTip (modern look): a dark rounded tool tip, an NToolTip.
// Public: text, visible, delay, timeout, show(text, timeout), hide().
import QtQuick 2.15

NToolTip {
}
