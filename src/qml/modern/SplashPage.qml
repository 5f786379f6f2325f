// The splash page: the horizontal logo and a running busy indicator, shown for a second
// at start.
import QtQuick 2.15
import QtQuick.Controls 2.15

Rectangle {
    id: splash

    // Emitted when the splash time is over.
    signal finished()
    property int duration: 1000

    color: nStyle.generalBackgroundColor

    Timer {
        running: splash.visible
        interval: splash.duration
        onTriggered: splash.finished()
    }

    Column {
        anchors.centerIn: parent
        spacing: 36
        Image {
            anchors.horizontalCenter: parent.horizontalCenter
            width: Math.min(480, splash.width - 96)
            height: Math.min(480, width / 4)
            fillMode: Image.PreserveAspectFit
            source: nStyle.embeddedIconSource("horizontal-logo")
        }
        BusyIndicator {
            anchors.horizontalCenter: parent.horizontalCenter
            running: splash.visible
            width: 48
            height: 48
        }
    }
}
