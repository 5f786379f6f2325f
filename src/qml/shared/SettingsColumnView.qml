// SettingsColumnView: a scrolling view of one settings column, filling its parent, with
// the scroll bar of the settings' policy; the column gets the view's width less the margins.
// Public: `margin`, `column` (the default property: one column item).
import QtQuick 2.15
import QtQuick.Controls 2.15
import QtQuick.Window 2.15

Flickable {
    id: view

    default property alias column: holder.data
    property int margin: 20

    anchors.fill: parent
    contentWidth: width
    contentHeight: holder.childrenRect.height + 2 * 12 + 16
    clip: true
    boundsBehavior: Flickable.StopAtBounds
    flickableDirection: Flickable.VerticalFlick
    ScrollBar.vertical: VerticalScrollBar {}

    Item {
        id: holder
        x: view.margin
        y: 12
        width: view.width - 2 * view.margin
        function fitChildren() {
            for (var i = 0; i < children.length; ++i)
                children[i].width = Qt.binding(function() { return holder.width })
        }
        onChildrenChanged: fitChildren()
        Component.onCompleted: fitChildren()
    }

    // Keeps the control with the keyboard focus in view.
    function ensureVisible(target) {
        var point = target.mapToItem(holder, 0, 0)
        var top = point.y + holder.y - 8
        var bottom = point.y + holder.y + target.height + 8
        if (top < contentY)
            contentY = Math.max(0, top)
        else if (bottom > contentY + height)
            contentY = Math.min(contentHeight - height, bottom - height)
    }
    Connections {
        target: view.Window.window
        function onActiveFocusItemChanged() {
            var focused = view.Window.activeFocusItem
            for (var p = focused; p; p = p.parent) {
                if (p === holder) {
                    view.ensureVisible(focused)
                    return
                }
            }
        }
    }
}
