// The classic main window with the shared connection handler: its size and functions for
// the program, the connect button (and nothing in the theme editor), the critical service
// error, the server list panel with its tabs and keys, and pictures of every state in the
// light and the dark classic style.
import QtQuick 2.15
import QtQuick.Window 2.15
import QtTest 1.2

import ConnectionState 1.0

Item {
    id: top
    width: 100
    height: 100

    TestCase {
        id: test
        name: "ClassicMainWindow"
        when: windowShown

        property var window: null

        function classicStyle(dark) {
            var folder = support.tempFolderUrl(dark ? "style-dark" : "style-light")
            var url = folder + "/classic.ini"
            verify(support.writeFile(url, "[Main]\nversion=1\nbrandingEnabled=true\ndarkStyle="
                                     + dark + "\n"))
            verify(theme.load(url))
        }

        function createWindow() {
            var component = Qt.createComponent("qrc:/qml/classic/main.qml")
            compare(component.status, Component.Ready, component.errorString())
            window = component.createObject(top)
            verify(window)
            window.raiseMainWindow()
            tryVerify(function() { return window.visible && window.active }, 5000)
            waitForRendering(window.contentItem)
            return window
        }

        function init() {
            support.startCapture()
            support.unsetEnv("THEMEDITOR")
            classicStyle(false)
            vpnCore.connectionState = ConnectionState.Disconnected
            vpnCore.reportTraffic(0, 0)
            vpnCore.setCurrentLocation("198.51.100.20", "de")
            vpnCore.currentIpInfoText = "Your current IP"
            vpnCore.clearCalls()
        }

        function cleanup() {
            if (window) {
                if (window.themeWindow)
                    window.themeWindow.destroy()
                if (window.settingsWindow)
                    window.settingsWindow.destroy()
                window.destroy()
            }
            window = null
            support.unsetEnv("THEMEDITOR")
            classicStyle(false)
            compare(support.takeQmlWarnings(), [], "QML warnings")
        }

        function test_fixedSizeAndTitle() {
            createWindow()
            compare(window.width, 400)
            compare(window.height, 650)
            compare(window.minimumWidth, window.maximumWidth)
            compare(window.minimumHeight, window.maximumHeight)
            compare(window.title, sysInfo.appName())
            compare(window.objectName, "ApplicationWindow")
        }

        function test_connectButton_data() {
            return [
                {tag: "connects", themeEditor: false, calls: ["connectToVpn"]},
                {tag: "does nothing in theme-editor mode", themeEditor: true, calls: []}
            ]
        }

        function test_connectButton(data) {
            if (data.themeEditor)
                support.setEnv("THEMEDITOR", "true")
            createWindow()
            compare(window.themeWindow !== null, data.themeEditor, "theme editor window")
            if (data.themeEditor) {
                tryVerify(function() { return window.themeWindow.visible })
                compare(window.themeWindow.x, window.x + window.width + 10)
                // This window follows the editor when it moves.
                window.themeWindow.x += 50
                tryCompare(window, "x", window.themeWindow.x - window.width - 10)
                // A window of its own, not one embedded in the main window.
                compare(window.themeWindow.transientParent, window)
            }
            mouseClick(window.connectionPage.vpnButton)
            compare(vpnCore.calls, data.calls)
            window.triggerVpnState()
            compare(vpnCore.calls, data.calls.concat(data.calls), "triggerVpnState")
        }

        function test_keyboardReachesEveryControlByName() {
            createWindow()
            var names = []
            for (var i = 0; i < 6; ++i) {
                support.keyClick(window, Qt.Key_Tab)
                var item = window.activeFocusItem
                verify(item, "focus after Tab " + i)
                verify(item.Accessible.name.length > 0, "unnamed: " + item)
                if (names.indexOf(item.Accessible.name) < 0)
                    names.push(item.Accessible.name)
            }
            verify(names.indexOf("SWITCH ON") >= 0, names.join(" | "))
            verify(names.indexOf("Settings") >= 0, names.join(" | "))
            verify(names.join("|").indexOf("Server location") >= 0, names.join(" | "))
            // The focused connect button works with Space.
            while (window.activeFocusItem.Accessible.name !== "SWITCH ON")
                support.keyClick(window, Qt.Key_Tab)
            support.keyClick(window, Qt.Key_Space)
            compare(vpnCore.calls, ["connectToVpn"])
            // The focused settings button opens the settings window with Return.
            while (window.activeFocusItem.Accessible.name !== "Settings")
                support.keyClick(window, Qt.Key_Tab)
            support.keyClick(window, Qt.Key_Return)
            tryVerify(function() { return window.settingsWindow && window.settingsWindow.visible })
        }

        function test_trafficShowsZeroBeforeTheFirstReport() {
            createWindow()
            compare(findChild(window.contentItem, "downloadedValue").text, "0")
            compare(findChild(window.contentItem, "uploadedValue").text, "0")
        }

        function test_criticalServiceError() {
            createWindow()
            var label = findChild(window.header, "criticalServiceErrorLabel")
            verify(!label.visible)
            window.setCriticalServiceError()
            verify(label.visible)
            compare(label.text, "System service is not running!")
            verify(!window.connectionPage.vpnButton.enabled)
            mouseClick(window.connectionPage.vpnButton)
            compare(vpnCore.calls, [])
            support.saveWindowPicture(window, "classic", "critical-service-error")
        }

        function test_killSwitchEvent() {
            createWindow()
            vpnCore.emitKillSwitchEvent()
            var handler = findChild(window.contentItem, "connectionHandler")
            tryVerify(function() { return handler.killSwitchDialog.opened })
            support.saveWindowPicture(window, "classic", "kill-switch-event")
            support.keyClick(window, Qt.Key_Escape)
            tryVerify(function() { return !handler.killSwitchDialog.opened })
            verify(vpnCore.calls.indexOf("disableKillSwitch") >= 0, vpnCore.calls.join("; "))
        }

        function test_serverListPanel() {
            createWindow()
            var panel = window.serverListPanel
            mouseClick(findChild(window.contentItem, "locationBlock"))
            tryVerify(function() { return panel.opened })
            compare(panel.currentTab, 0)
            support.keyClick(window, Qt.Key_2)
            compare(panel.currentTab, 1)
            support.keyClick(window, Qt.Key_3)
            compare(panel.currentTab, 2)
            support.keyClick(window, Qt.Key_1)
            compare(panel.currentTab, 0)
            // A row of the All tab chooses the server and closes the panel.
            support.keyClick(window, Qt.Key_2)
            var list = findChild(panel.contentItem, "serverList1")
            waitForRendering(list)
            verify(list.visible)
            var row = null
            for (var i = 0; i < list.contentItem.children.length; ++i) {
                var candidate = list.contentItem.children[i]
                if (candidate.labelText === "Dallas" || candidate.labelText === "United States")
                    row = candidate
            }
            verify(row, "no United States row")
            if (row.expandable) {
                mouseClick(findChild(row, "expandButton"))
                waitForRendering(list)
                for (var j = 0; j < list.contentItem.children.length; ++j) {
                    var city = list.contentItem.children[j]
                    if (city.labelText === "Dallas" && city.visible && city.height > 0)
                        row = city
                }
            }
            compare(row.labelText, "Dallas")
            list.positionViewAtIndex(row.rowIndex, ListView.Contain)
            waitForRendering(list)
            mouseClick(row, 60, row.height / 2)
            tryVerify(function() { return !panel.visible })
            compare(window.connectionPage.locationText, serverListModel.locationText)
            verify(vpnCore.calls.join(";").indexOf("setVpnServerIp:10.3.0.2,") >= 0, vpnCore.calls.join("; "))
        }

        function test_searchField() {
            createWindow()
            var panel = window.serverListPanel
            panel.open()
            tryVerify(function() { return panel.opened })
            panel.currentTab = 1
            panel.searchPhrase = "Paris"
            waitForRendering(panel.contentItem)
            var list = findChild(panel.contentItem, "serverList1")
            var shown = []
            for (var i = 0; i < list.contentItem.children.length; ++i) {
                var row = list.contentItem.children[i]
                if (row.visible && row.labelText !== undefined && row.labelText.length > 0)
                    shown.push(row.labelText)
            }
            verify(shown.indexOf("Paris") >= 0, shown.join(", "))
            verify(shown.indexOf("Berlin") < 0, shown.join(", "))
            support.saveWindowPicture(window, "classic", "server-list-search")
        }

        function test_settingsWindow_data() {
            return [{tag: "light", dark: false}, {tag: "dark", dark: true}]
        }

        function test_settingsWindow(data) {
            classicStyle(data.dark)
            createWindow()
            var mode = data.dark ? "dark" : "light"
            mouseClick(findChild(window.footer, "settingsButton"))
            tryVerify(function() { return window.settingsWindow && window.settingsWindow.visible })
            var settingsWindow = window.settingsWindow
            var content = settingsWindow.content
            verify(content, "settings content")
            verify(content.authenticationVisible)
            compare(settingsWindow.width, 400)
            compare(settingsWindow.transientParent, window)
            content.currentTab = 0
            waitForRendering(settingsWindow.contentItem)
            support.saveWindowPicture(settingsWindow, "classic", "settings-general-" + mode)
            content.currentTab = 1
            waitForRendering(settingsWindow.contentItem)
            support.saveWindowPicture(settingsWindow, "classic", "settings-advanced-" + mode)
            // A second open only raises it; raiseSettingsWindow from the tray does the same.
            window.raiseSettingsWindow()
            verify(settingsWindow.visible)
            settingsWindow.close()
            tryVerify(function() { return !settingsWindow.visible })
        }

        function test_pictures_data() {
            return [{tag: "light", dark: false}, {tag: "dark", dark: true}]
        }

        function test_pictures(data) {
            classicStyle(data.dark)
            createWindow()
            var mode = data.dark ? "dark" : "light"
            support.saveWindowPicture(window, "classic", "connection-disconnected-" + mode)
            vpnCore.connectionState = ConnectionState.Connected
            vpnCore.reportTraffic(52428800, 3145728)
            waitForRendering(window.contentItem)
            support.saveWindowPicture(window, "classic", "connection-connected-" + mode)
            vpnCore.connectionState = ConnectionState.Disconnected
            var panel = window.serverListPanel
            panel.open()
            tryVerify(function() { return panel.opened })
            var names = ["recommended", "all", "recent"]
            for (var tab = 0; tab < 3; ++tab) {
                panel.currentTab = tab
                wait(350)
                waitForRendering(panel.contentItem)
                support.saveWindowPicture(window, "classic", "server-list-" + names[tab] + "-" + mode)
            }
            panel.close()
        }
    }
}
