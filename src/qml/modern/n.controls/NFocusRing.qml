// NFocusRing: the keyboard-focus ring drawn around a control (put it inside the
// control's background and bind `visible` to the control's visualFocus).
// Public: radius, `margin` (space between the control and the ring, default 3).
import QtQuick 2.15

Rectangle {
    property real margin: 3

    anchors.fill: parent
    anchors.margins: -margin
    color: "transparent"
    border.width: 2
    border.color: nStyle.accentColor
    antialiasing: true
}
