// AMouseAreaHandler (modern look): a mouse area filling its parent that shows the
// pointing-hand cursor over clickable things and reports hovering.
// Public: everything of MouseArea (clicked, pressed, containsMouse, enabled...).
import QtQuick 2.15

MouseArea {
    anchors.fill: parent
    hoverEnabled: true
    cursorShape: enabled ? Qt.PointingHandCursor : Qt.ArrowCursor
}
