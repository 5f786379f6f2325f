// A clickable area that also follows the pointer (hover) and shows the pointing hand.
import QtQuick 2.15

MouseArea {
    readonly property bool hovered: containsMouse
    property bool pointingCursor: true

    hoverEnabled: true
    cursorShape: enabled && pointingCursor ? Qt.PointingHandCursor : Qt.ArrowCursor
}
