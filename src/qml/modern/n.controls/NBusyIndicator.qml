// NBusyIndicator: a spinning arc in the accent colour.
// Public: running, `size` (40), `color` (defaults to the accent colour).
import QtQuick 2.15
import QtQuick.Controls 2.15

BusyIndicator {
    id: control

    property int size: 40
    property color color: nStyle.accentColor

    implicitWidth: size
    implicitHeight: size
    padding: 0
    Accessible.role: Accessible.Animation
    Accessible.name: qsTr("Please wait")

    contentItem: Item {
        implicitWidth: control.size
        implicitHeight: control.size
        opacity: control.running ? 1 : 0
        Behavior on opacity { NumberAnimation { duration: 200 } }

        Canvas {
            id: arc
            anchors.fill: parent
            antialiasing: true
            property color arcColor: control.color
            onArcColorChanged: requestPaint()
            onPaint: {
                var ctx = getContext("2d")
                ctx.reset()
                var w = Math.max(3, width / 10)
                var r = width / 2 - w
                ctx.lineWidth = w
                ctx.lineCap = "round"
                ctx.strokeStyle = Qt.rgba(arcColor.r, arcColor.g, arcColor.b, 0.18)
                ctx.beginPath()
                ctx.arc(width / 2, height / 2, r, 0, 2 * Math.PI)
                ctx.stroke()
                ctx.strokeStyle = arcColor
                ctx.beginPath()
                ctx.arc(width / 2, height / 2, r, -Math.PI / 2, Math.PI * 0.9)
                ctx.stroke()
            }
            RotationAnimator on rotation {
                from: 0
                to: 360
                duration: 900
                loops: Animation.Infinite
                running: control.running && control.visible
            }
        }
    }
}
