// A clickable area with the pointing-hand cursor.
import QtQuick 2.15

MouseArea {
    cursorShape: enabled ? Qt.PointingHandCursor : Qt.ArrowCursor
}
