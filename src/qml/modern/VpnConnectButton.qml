// The big round connect button of the VPN page: three nested circles in the connected or
// disconnected colours of the theme, the power icon and "Switch ON" / "Switch OFF", a
// breathing glow while connected and a running ring while the state is changing.
import QtQuick 2.15
import QtQuick.Controls 2.15
import QtGraphicalEffects 1.15
import ConnectionState 1.0

AbstractButton {
    id: button

    // The state shown (ConnectionState.Id).
    property int connectionState: ConnectionState.Disconnected
    readonly property bool connected: connectionState === ConnectionState.Connected
    readonly property bool changing: connectionState === ConnectionState.Preparing
                                     || connectionState === ConnectionState.Connecting
                                     || connectionState === ConnectionState.Disconnecting
                                     || connectionState === ConnectionState.Reconnecting
    readonly property color color1: connected ? nStyle.vpnConnectionButtonConnectedStateColor1
                                              : nStyle.vpnConnectionButtonDisconnectedStateColor1
    readonly property color color2: connected ? nStyle.vpnConnectionButtonConnectedStateColor2
                                              : nStyle.vpnConnectionButtonDisconnectedStateColor2
    readonly property color color3: nStyle.vpnConnectionButtonColor3
    readonly property real diameter: Math.min(width, height)

    implicitWidth: 240
    implicitHeight: 240
    focusPolicy: Qt.StrongFocus
    hoverEnabled: true
    opacity: enabled ? 1.0 : nStyle.opacityDisabledState
    Accessible.role: Accessible.Button
    // What a press does: every state but Disconnected can be left.
    Accessible.name: connectionState === ConnectionState.Disconnected ? qsTr("Connect")
                                                                       : qsTr("Disconnect")
    Keys.onReturnPressed: clicked()
    Keys.onEnterPressed: clicked()

    background: Item {
        anchors.centerIn: parent
        width: button.diameter
        height: button.diameter

        // Soft light behind the button while connected.
        RectangularGlow {
            anchors.centerIn: parent
            width: outer.width * 0.86
            height: width
            cornerRadius: width / 2
            glowRadius: button.diameter * 0.12
            spread: 0.2
            color: button.color1
            visible: button.connected
            opacity: 0.55
            SequentialAnimation on opacity {
                running: button.connected
                loops: Animation.Infinite
                NumberAnimation { from: 0.35; to: 0.75; duration: 1400; easing.type: Easing.InOutSine }
                NumberAnimation { from: 0.75; to: 0.35; duration: 1400; easing.type: Easing.InOutSine }
            }
        }

        Rectangle {
            id: outer
            anchors.centerIn: parent
            width: button.diameter * 0.86
            height: width
            radius: width / 2
            color: button.color1
            opacity: button.connected ? 0.35 : nStyle.vpnConnectionButtonHaloOpacity
            Behavior on color { ColorAnimation { duration: 300 } }
        }
        Rectangle {
            id: middle
            anchors.centerIn: parent
            width: button.diameter * 0.7
            height: width
            radius: width / 2
            color: button.color2
            Behavior on color { ColorAnimation { duration: 300 } }
        }
        Rectangle {
            id: inner
            anchors.centerIn: parent
            width: button.diameter * 0.54
            height: width
            radius: width / 2
            color: button.color3
            scale: button.pressed ? 0.96 : (button.hovered ? 1.02 : 1.0)
            Behavior on scale { NumberAnimation { duration: 120 } }
        }

        // A quarter arc running round the middle circle while the state changes.
        Item {
            id: spinner
            anchors.centerIn: parent
            width: middle.width + 10
            height: width
            visible: button.changing
            ConicalGradient {
                anchors.fill: parent
                source: ring
                angle: 0
                gradient: Gradient {
                    GradientStop { position: 0.0; color: "transparent" }
                    GradientStop { position: 0.7; color: "transparent" }
                    GradientStop { position: 1.0; color: nStyle.accentColor }
                }
            }
            Rectangle {
                id: ring
                anchors.fill: parent
                radius: width / 2
                color: "transparent"
                border.width: 5
                border.color: "black"
                visible: false
            }
            RotationAnimation on rotation {
                running: button.changing
                loops: Animation.Infinite
                from: 0
                to: 360
                duration: 1100
            }
        }

        // Keyboard focus ring.
        Rectangle {
            anchors.centerIn: parent
            width: outer.width + 8
            height: width
            radius: width / 2
            color: "transparent"
            border.width: 2
            border.color: nStyle.accentColor
            visible: button.visualFocus
        }
    }

    contentItem: Item {
        Column {
            anchors.centerIn: parent
            spacing: 6

            Item {
                anchors.horizontalCenter: parent.horizontalCenter
                width: 48
                height: 48
                Image {
                    id: powerIcon
                    anchors.fill: parent
                    source: nStyle.iconSource("power-vpn", true)
                    sourceSize: Qt.size(48, 48)
                    visible: false
                }
                ColorOverlay {
                    anchors.fill: parent
                    source: powerIcon
                    color: button.connected ? button.color1 : nStyle.vpnConnectionButtonDisconnectedIconColor
                }
            }
            Text {
                textFormat: Text.PlainText
                anchors.horizontalCenter: parent.horizontalCenter
                visible: nStyle.vpnConnectionButtonSwitchOnOffVisible
                text: button.connected ? qsTr("Switch OFF") : qsTr("Switch ON")
                color: nStyle.primaryBlackColor
                font.pixelSize: nStyle.fontSizeBody
                font.weight: Font.DemiBold
                font.letterSpacing: 0.5
            }
        }
    }
}
