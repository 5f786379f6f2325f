// The threat window of the modern look: when the DNS proxy blocks a name it opens as a
// frameless window above the others at the bottom-right corner of the screen and slides
// up 50 pixels every 20 ms until it is fully visible. It can be dragged with the mouse.
// A new threat while it is visible or sliding is ignored.
import QtQuick 2.15
import QtQuick.Window 2.15
import "n.controls"

Window {
    id: window

    property string domain: ""
    readonly property int margin: 16
    readonly property int step: 50
    readonly property bool sliding: slideTimer.running
    // Where the slide ends: the bottom-right corner of the screen's free area.
    readonly property int targetX: screen.virtualX + Screen.desktopAvailableWidth - width - margin
    readonly property int targetY: screen.virtualY + Screen.desktopAvailableHeight - height - margin

    // Shows the window for one blocked name; false when it was ignored.
    function showThreat(name) {
        if (visible || sliding)
            return false
        domain = name
        x = targetX
        y = screen.virtualY + Screen.desktopAvailableHeight
        show()
        raise()
        slideTimer.start()
        return true
    }

    objectName: "ThreatWindow"
    title: qsTr("Threat secured")
    flags: Qt.Tool | Qt.FramelessWindowHint | Qt.WindowStaysOnTopHint
    width: 380
    height: 168
    minimumWidth: width
    maximumWidth: width
    minimumHeight: height
    maximumHeight: height
    color: "transparent"
    visible: false
    onClosing: slideTimer.stop()

    Timer {
        id: slideTimer
        interval: 20
        repeat: true
        onTriggered: {
            window.y = Math.max(window.targetY, window.y - window.step)
            if (window.y <= window.targetY)
                stop()
        }
    }

    Shortcut {
        sequence: "Escape"
        onActivated: window.close()
    }

    Rectangle {
        id: card
        anchors.fill: parent
        radius: 16
        color: nStyle.menuColor
        clip: true

        Image {
            anchors.fill: parent
            source: "qrc:/resources/icons/n/threat-background.png"
            fillMode: Image.PreserveAspectCrop
            Accessible.ignored: true
        }

        // Dragging anywhere on the card moves the window.
        MouseArea {
            id: drag
            property point pressed
            anchors.fill: parent
            cursorShape: pressedButtons ? Qt.ClosedHandCursor : Qt.OpenHandCursor
            onPressed: pressed = Qt.point(mouse.x, mouse.y)
            onPositionChanged: {
                slideTimer.stop()
                window.x += mouse.x - pressed.x
                window.y += mouse.y - pressed.y
            }
        }

        Image {
            id: logo
            x: 20
            y: 22
            width: 56
            height: 56
            sourceSize: Qt.size(112, 112)
            source: "qrc:/resources/icons/n/threat-logo.png"
            fillMode: Image.PreserveAspectFit
            Accessible.ignored: true
        }

        Column {
            anchors.left: logo.right
            anchors.leftMargin: 16
            anchors.right: parent.right
            anchors.rightMargin: 48
            y: 22
            spacing: 6

            Text {
                textFormat: Text.PlainText
                width: parent.width
                text: qsTr("Threat secured")
                color: "white"
                font.family: "Inter"
                font.pixelSize: nStyle.fontSizeHeading
                font.weight: Font.DemiBold
                wrapMode: Text.Wrap
                Accessible.role: Accessible.Heading
                Accessible.name: text
            }
            Text {
                textFormat: Text.PlainText
                width: parent.width
                text: qsTr("We’ve safely aborted connection on")
                color: nStyle.brandTextColor
                font.family: "Inter"
                font.pixelSize: nStyle.fontSizeNote
                wrapMode: Text.Wrap
            }
            Text {
                textFormat: Text.PlainText
                objectName: "domainText"
                width: parent.width
                text: window.domain
                color: nStyle.brandAlertColor
                font.family: "Inter"
                font.pixelSize: nStyle.fontSizeBodyLarge
                font.weight: Font.DemiBold
                wrapMode: Text.WrapAnywhere
                maximumLineCount: 2
                elide: Text.ElideRight
            }
            Text {
                textFormat: Text.PlainText
                width: parent.width
                text: qsTr("because it was infected")
                color: nStyle.brandTextColor
                font.family: "Inter"
                font.pixelSize: nStyle.fontSizeNote
                wrapMode: Text.Wrap
            }
        }

        NIconButton {
            objectName: "closeButton"
            anchors.top: parent.top
            anchors.right: parent.right
            anchors.margins: 8
            iconName: "close"
            onDark: true
            accessibleName: qsTr("Close")
            onClicked: window.close()
        }
    }
}
