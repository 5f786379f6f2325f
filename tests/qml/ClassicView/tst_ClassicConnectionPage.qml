// The classic connection page: the connect button (and that it does nothing in the theme
// editor), the traffic counters before and after the first traffic, the connected look and
// the location chosen in a server list.
import QtQuick 2.15
import QtTest 1.2

import ConnectionState 1.0
import "qrc:/qml/classic"

Item {
    id: top
    width: 400
    height: 550

    QtObject {
        id: handler
        property int presses: 0
        function buttonPress() { presses += 1 }
    }

    Component {
        id: pageComponent
        ConnectionPage {
            width: 400
            height: 550
            connectionHandler: handler
        }
    }

    TestCase {
        name: "ClassicConnectionPage"
        when: windowShown

        function init() {
            support.startCapture()
            support.unsetEnv("THEMEDITOR")
            vpnCore.connectionState = ConnectionState.Disconnected
            vpnCore.reportTraffic(0, 0)
            vpnCore.clearCalls()
            handler.presses = 0
        }

        function cleanup() {
            support.unsetEnv("THEMEDITOR")
            compare(support.takeQmlWarnings(), [], "QML warnings")
        }

        function test_connectButton_data() {
            return [
                {tag: "normal mode: the handler runs", themeEditor: null, presses: 1},
                {tag: "theme-editor mode: nothing happens", themeEditor: "true", presses: 0},
                {tag: "TRUE in capitals is no theme-editor mode", themeEditor: "TRUE", presses: 1},
                {tag: "1 is no theme-editor mode", themeEditor: "1", presses: 1}
            ]
        }

        function test_connectButton(data) {
            if (data.themeEditor !== null)
                support.setEnv("THEMEDITOR", data.themeEditor)
            var page = createTemporaryObject(pageComponent, top)
            var button = findChild(page, "vpnButton")
            verify(button)
            mouseClick(button)
            compare(handler.presses, data.presses, "mouse click")
            button.forceActiveFocus()
            keyClick(Qt.Key_Space)
            compare(handler.presses, 2 * data.presses, "Space key")
            keyClick(Qt.Key_Return)
            compare(handler.presses, 3 * data.presses, "Return key")
            compare(button.Accessible.name, "SWITCH ON")
        }

        function test_clickOutsideTheCircleDoesNothing() {
            var page = createTemporaryObject(pageComponent, top)
            var button = findChild(page, "vpnButton")
            mouseClick(button, 5, 5)
            compare(handler.presses, 0)
        }

        function test_trafficShowsZeroBeforeTheFirstReport() {
            var page = createTemporaryObject(pageComponent, top)
            var downloaded = findChild(page, "downloadedValue")
            var uploaded = findChild(page, "uploadedValue")
            compare(downloaded.text, "0")
            compare(uploaded.text, "0")
            vpnCore.reportTraffic(2048, 1536)
            compare(downloaded.text, "2.0KiB")
            compare(uploaded.text, "1.5KiB")
        }

        function test_connectedLook() {
            var page = createTemporaryObject(pageComponent, top)
            var label = findChild(page, "switchLabel")
            var duration = findChild(page, "durationBox")
            compare(label.text, "SWITCH ON")
            verify(!duration.visible)
            vpnCore.connectionState = ConnectionState.Connected
            compare(label.text, "SWITCH OFF")
            verify(duration.visible)
            compare(findChild(page, "vpnButton").Accessible.name, "SWITCH OFF")
        }

        function test_criticalServiceErrorDisablesTheButton() {
            var page = createTemporaryObject(pageComponent, top)
            page.criticalServiceError = true
            var button = findChild(page, "vpnButton")
            verify(!button.enabled)
            mouseClick(button)
            compare(handler.presses, 0)
        }

        function test_chosenServerIsShownAndSet() {
            var page = createTemporaryObject(pageComponent, top)
            serverListModel.updateCurrentServer("id-10.2.0.1")
            compare(page.locationText, serverListModel.locationText)
            verify(page.locationText.length > 0)
            verify(vpnCore.calls.indexOf("setVpnServerIp:10.2.0.1," + serverListModel.locationText) >= 0,
                   vpnCore.calls.join("; "))
        }

        function test_locationBlockOpensTheServerList() {
            var page = createTemporaryObject(pageComponent, top)
            var requests = 0
            page.serverListRequested.connect(function() { requests += 1 })
            var block = findChild(page, "locationBlock")
            mouseClick(block)
            compare(requests, 1)
            block.forceActiveFocus()
            keyClick(Qt.Key_Space)
            compare(requests, 2)
        }

        function test_currentIp() {
            var page = createTemporaryObject(pageComponent, top)
            vpnCore.currentIpInfoText = "Your IP"
            vpnCore.setCurrentLocation("192.0.2.7", "nl")
            compare(findChild(page, "currentIpValue").text, "192.0.2.7")
            compare(findChild(page, "currentIpTitle").text, "Your IP")
        }
    }
}
