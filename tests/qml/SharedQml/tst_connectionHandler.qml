// The connection handler: what a press of the connect button does in every connection
// state, its tool tips and the kill-switch dialog.
import QtQuick 2.15
import QtQuick.Window 2.15
import QtTest 1.15
import ConnectionState 1.0
import "qrc:/qml/shared"

Rectangle {
    id: root
    width: 540
    height: 812
    color: nStyle.generalBackgroundColor

    Rectangle {
        id: connectButton
        x: 210
        y: 500
        width: 120
        height: 120
        radius: 60
        color: nStyle.accentColor
        VpnConnectionHandler {
            id: handler
        }
    }

    TestCase {
        name: "ConnectionHandler"
        when: windowShown

        function initTestCase() {
            compare(testSupport.takeWarnings(), [])
        }

        function init() {
            compare(testSupport.takeWarnings(), [])
            standIns.reset()
            handler.toolTip.close()
            tryCompare(handler.toolTip, "visible", false)
            handler.killSwitchDialog.visible = false
        }
        function cleanup() {
            compare(testSupport.takeWarnings(), [])
            compare(testSupport.takeUnmetExpectations(), [])
        }

        function test_buttonPress_data() {
            return [
                { tag: "Disconnected connects", state: ConnectionState.Disconnected, calls: ["connectToVpn"], tip: "" },
                { tag: "Preparing cancels", state: ConnectionState.Preparing, calls: ["disconnectFromVpn"], tip: "" },
                { tag: "Connecting cancels", state: ConnectionState.Connecting, calls: ["disconnectFromVpn"], tip: "" },
                { tag: "Connected disconnects", state: ConnectionState.Connected, calls: ["disconnectFromVpn"], tip: "" },
                { tag: "Disconnecting only shows the tool tip", state: ConnectionState.Disconnecting, calls: [],
                  tip: "Disconnection in progress..." },
                // A reconnection can be left like any other attempt.
                { tag: "Reconnecting disconnects", state: ConnectionState.Reconnecting, calls: ["disconnectFromVpn"], tip: "" },
                { tag: "Error disconnects", state: ConnectionState.Error, calls: ["disconnectFromVpn"], tip: "" },
                { tag: "Unknown disconnects", state: ConnectionState.Unknown, calls: ["disconnectFromVpn"], tip: "" },
            ]
        }
        function test_buttonPress(data) {
            vpnCore.connectionState = data.state
            handler.buttonPress()
            compare(vpnCore.calls, data.calls)
            compare(handler.toolTip.visible, data.tip !== "")
            if (data.tip !== "")
                compare(handler.toolTip.text, data.tip)
        }

        function test_existingConnectionStopsEveryState_data() {
            return [
                { tag: "Disconnected", state: ConnectionState.Disconnected },
                { tag: "Connecting", state: ConnectionState.Connecting },
                { tag: "Connected", state: ConnectionState.Connected },
            ]
        }
        function test_existingConnectionStopsEveryState(data) {
            qmlApp.connectionExists = true
            vpnCore.connectionState = data.state
            handler.buttonPress()
            compare(vpnCore.calls, [])
            verify(handler.toolTip.visible)
            compare(handler.toolTip.text, "VPN connection already exists")
        }

        function test_toolTipHidesWhenConnectionChanges() {
            vpnCore.connectionState = ConnectionState.Disconnecting
            handler.buttonPress()
            verify(handler.toolTip.visible)
            vpnCore.connectionState = ConnectionState.Connected   // vpnConnected changes
            tryCompare(handler.toolTip, "visible", false)
        }

        function test_errorTextShowsToolTip() {
            vpnCore.vpnConnectionInfo.vpnConnectionErrorText = "Server is not reachable"
            verify(handler.toolTip.visible)
            compare(handler.toolTip.text, "Server is not reachable")
            handler.toolTip.close()
            tryCompare(handler.toolTip, "visible", false)
            vpnCore.vpnConnectionInfo.vpnConnectionErrorText = ""
            verify(!handler.toolTip.visible)
        }

        function test_killSwitchDialog() {
            vpnCore.killSwitchEventActivated()
            verify(handler.killSwitchDialog.visible)
            compare(handler.killSwitchDialog.parent, root.Window.contentItem)
            testSupport.saveItem(root, "killswitch-dialog-light.png")
            compare(vpnCore.calls, [])
            keyClick(Qt.Key_Escape)
            verify(!handler.killSwitchDialog.visible)
            compare(vpnCore.calls, ["disableKillSwitch"])
        }

        function test_killSwitchDialogOkButton() {
            vpnCore.killSwitchEventActivated()
            keyClick(Qt.Key_Return)
            verify(!handler.killSwitchDialog.visible)
            compare(vpnCore.calls, ["disableKillSwitch"])
        }

        function test_render() {
            vpnCore.connectionState = ConnectionState.Disconnecting
            handler.buttonPress()
            wait(250)
            testSupport.saveItem(root, "connection-tooltip-light.png")
        }
    }
}
