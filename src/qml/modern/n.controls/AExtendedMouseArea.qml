// AExtendedMouseArea (modern look): a mouse area with hovering, the pointing-hand
// cursor and a `hovered` flag; used to make pictures and rows clickable.
// Public: everything of MouseArea, `hovered` (read-only, same as containsMouse),
//   `pointingCursor` (true).
import QtQuick 2.15

MouseArea {
    property bool pointingCursor: true
    readonly property bool hovered: containsMouse

    hoverEnabled: true
    cursorShape: enabled && pointingCursor ? Qt.PointingHandCursor : Qt.ArrowCursor
}
