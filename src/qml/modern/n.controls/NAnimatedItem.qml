// NAnimatedItem: the base of the look's dialogs: an overlay that dims the window and a
// centred content that fades and grows in over 300 ms (and out again).
// Put it in a window (it fills its parent); its children are the centred content.
// Public: function show(animated), function hide(animated); `shown` (true from show()
//   until hide()), `duration` (300), `dim` (dim the window behind, true),
//   `closeOnOverlayClick` (true); signals opened() and closed() (after the animation),
//   `contentData` (the default property: the centred children).
import QtQuick 2.15

FocusScope {
    id: root

    default property alias contentData: holder.data
    property int duration: 300
    property bool dim: true
    property bool closeOnOverlayClick: true
    property bool shown: false
    property real progress: 0

    signal opened()
    signal closed()

    function show(animated) {
        shown = true
        visible = true
        animation.stop()
        if (animated) {
            animation.from = progress
            animation.to = 1
            animation.start()
        } else {
            progress = 1
            opened()
        }
        holder.forceActiveFocus()
    }

    function hide(animated) {
        shown = false
        animation.stop()
        if (animated && visible) {
            animation.from = progress
            animation.to = 0
            animation.start()
        } else {
            progress = 0
            visible = false
            closed()
        }
    }

    anchors.fill: parent
    visible: false
    z: 100

    NumberAnimation {
        id: animation
        target: root
        property: "progress"
        duration: root.duration
        easing.type: Easing.OutCubic
        onFinished: {
            if (root.shown) {
                root.opened()
            } else {
                root.visible = false
                root.closed()
            }
        }
    }

    Rectangle {
        anchors.fill: parent
        color: "black"
        opacity: root.dim ? 0.45 * root.progress : 0
        MouseArea {
            anchors.fill: parent
            acceptedButtons: Qt.AllButtons
            hoverEnabled: true
            onWheel: wheel.accepted = true
            onClicked: if (root.closeOnOverlayClick) root.hide(true)
        }
    }

    FocusScope {
        id: holder
        anchors.centerIn: parent
        width: childrenRect.width
        height: childrenRect.height
        opacity: root.progress
        scale: 0.94 + 0.06 * root.progress
        focus: true
    }
}
