// A clickable area that also follows the pointer (hover) and shows the pointing hand.
import QtQuick 2.15

MouseArea {
    hoverEnabled: true
    cursorShape: enabled ? Qt.PointingHandCursor : Qt.ArrowCursor
}
