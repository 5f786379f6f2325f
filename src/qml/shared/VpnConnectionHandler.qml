// VpnConnectionHandler: what the connect button of a main page does, one per page.
// Put it in the page; call buttonPress() when the connect button is pressed.
// Public: `toolTipParent` (the item the tool tip points at, normally the connect button;
//   defaults to the handler's parent), function buttonPress(), function showToolTip(text),
//   `toolTip` (the AToolTip), `killSwitchDialog` (the KillSwitchDialog, shown on the VPN
//   core's kill-switch event; closing it switches the kill switch off).
import QtQuick 2.15
import QtQuick.Window 2.15
import ConnectionState 1.0
import AToolTip 1.0

Item {
    id: handler

    property Item toolTipParent: parent
    readonly property alias toolTip: toolTip
    readonly property alias killSwitchDialog: killSwitchDialog

    function showToolTip(text) {
        toolTip.text = text
        toolTip.open()
    }

    function buttonPress() {
        if (qmlApp.vpnConnectionAlreadyExists()) {
            showToolTip(qsTr("VPN connection already exists"))
            return
        }
        switch (vpnCore.connectionState) {
        case ConnectionState.Disconnected:
            vpnCore.connectToVpn()
            break
        case ConnectionState.Disconnecting:
            showToolTip(qsTr("Disconnection in progress..."))
            break
        default:
            // Every other state, a reconnection included, can be left.
            vpnCore.disconnectFromVpn()
            break
        }
    }

    width: 0
    height: 0

    AToolTip {
        id: toolTip
        parent: handler.toolTipParent
        x: parent ? (parent.width - width) / 2 : 0
        y: -height - 10
        width: Math.min(implicitWidth, 320)
    }

    KillSwitchDialog {
        id: killSwitchDialog
        parent: handler.Window.contentItem ? handler.Window.contentItem : handler
        onClosed: vpnCore.disableKillSwitch()
    }

    Connections {
        target: vpnCore
        function onVpnConnectedChanged() {
            toolTip.close()
        }
        function onKillSwitchEventActivated() {
            killSwitchDialog.open()
        }
    }

    Connections {
        target: vpnCore.vpnConnectionInfo
        function onVpnConnectionErrorTextChanged(text) {
            var errorText = text !== undefined ? text : vpnCore.vpnConnectionInfo.vpnConnectionErrorText
            if (errorText && errorText.length > 0)
                handler.showToolTip(errorText)
        }
    }
}
