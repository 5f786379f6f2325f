// The settings content: every control loads its settings value and saves it back, the
// DNS rules, the Update button of the Authentication section, the slim and wide
// layouts, and pictures of it in light and dark mode and in long translations.
import QtQuick 2.15
import QtQuick.Window 2.15
import QtTest 1.15
import VpnQmlTypes 1.0
import "qrc:/qml/shared"

Rectangle {
    id: root
    width: 1440
    height: 812
    color: nStyle.appBackgroundColor

    Component {
        id: settingsComponent
        SettingsItem {}
    }

    Rectangle {
        id: frame
        width: 540
        height: 812
        color: nStyle.generalBackgroundColor
    }

    TestCase {
        id: testCase
        name: "Settings"
        when: windowShown

        function initTestCase() {
            compare(testSupport.takeWarnings(), [])
        }

        property var content: null

        function create(properties) {
            content = createTemporaryObject(settingsComponent, frame, properties || {})
            content.anchors.fill = frame
            return content
        }

        function init() {
            compare(testSupport.takeWarnings(), [])
            standIns.reset()
            frame.width = 540
        }
        function cleanup() {
            compare(testSupport.takeWarnings(), [])
            compare(testSupport.takeUnmetExpectations(), [])
            testSupport.setDarkMode(false)
        }

        // The values every control can hold that differ from the stand-in's first state.
        function storeChangedSettings() {
            settings.userName = "alice"
            settings.password = "s3cret"
            settings.launchAppOnStartup = true
            settings.connectToLastLocation = true
            settings.autoReconnectionOnError = false
            settings.startMinimized = 2
            settings.killswitchEnabled = true
            settings.allowAccessToLocalDevices = true
            settings.autoUpdateEnabled = false
            settings.showNotifications = false
            languageSettings.languageIndex = 3
            settings.scaleIndex = 4
            settings.scrollBarPolicy = 2
            settings.networkProtocol = NetworkProtocol.OpenVpnTcp
            settings.udpPortIndex = 2
            settings.tcpPortIndex = 3
            settings.ipv6Enabled = true
            settings.dnsType = DnsType.UseCustomAddresses
            settings.dnsAddresses = ["9.9.9.9", "1.1.1.1"]
        }

        function test_loadsEveryControl() {
            storeChangedSettings()
            var item = create({ authenticationVisible: true })
            var g = item.generalColumn
            var a = item.advancedColumn
            compare(g.userNameInput.text, "alice")
            compare(g.passwordInput.text, "s3cret")
            compare(g.launchSwitch.checked, true)
            compare(g.lastLocationSwitch.checked, true)
            compare(g.reconnectSwitch.checked, false)
            compare(g.startMinimizedBox.currentIndex, 2)
            compare(g.killSwitch.checked, true)
            compare(g.localDevicesSwitch.checked, true)
            compare(g.autoUpdateSwitch.checked, false)
            compare(g.notificationsSwitch.checked, false)
            compare(g.languageBox.currentIndex, 3)
            compare(g.scaleBox.currentIndex, 4)
            compare(g.scrollBarBox.currentIndex, 2)
            item.currentTab = 1
            verify(a.tcpRadio.checked)
            verify(!a.udpRadio.checked)
            verify(!a.wireGuardRadio.checked)
            verify(a.tcpPortBox.visible)
            verify(!a.udpPortBox.visible)
            compare(a.udpPortBox.currentIndex, 2)
            compare(a.tcpPortBox.currentIndex, 3)
            compare(a.tcpPortBox.comboBox.currentText, "8080")
            verify(a.dnsCustomRadio.checked)
            compare(a.preferredDnsInput.text, "9.9.9.9")
            compare(a.alternateDnsInput.text, "1.1.1.1")
        }

        function test_savesEveryControl() {
            var item = create({ authenticationVisible: true })
            var g = item.generalColumn
            var a = item.advancedColumn
            g.userNameInput.text = "bob"
            g.passwordInput.text = "pw 2"
            g.launchSwitch.checked = true
            g.lastLocationSwitch.checked = true
            g.reconnectSwitch.checked = false
            g.startMinimizedBox.currentIndex = 1
            g.killSwitch.checked = true
            g.localDevicesSwitch.checked = true
            g.autoUpdateSwitch.checked = false
            g.notificationsSwitch.checked = false
            g.scaleBox.currentIndex = 5
            g.scrollBarBox.currentIndex = 1
            a.wireGuardRadio.checked = true
            a.udpPortBox.currentIndex = 3
            a.tcpPortBox.currentIndex = 1
            a.dnsCustomRadio.checked = true
            a.preferredDnsInput.text = "8.8.8.8"
            a.alternateDnsInput.text = "8.8.4.4"
            item.saveData()
            compare(settings.userName, "bob")
            compare(settings.password, "pw 2")
            compare(settings.launchAppOnStartup, true)
            compare(settings.connectToLastLocation, true)
            compare(settings.autoReconnectionOnError, false)
            compare(settings.startMinimized, 1)
            compare(settings.killswitchEnabled, true)
            compare(settings.allowAccessToLocalDevices, true)
            compare(settings.autoUpdateEnabled, false)
            compare(settings.showNotifications, false)
            compare(settings.scaleIndex, 5)
            compare(settings.scrollBarPolicy, 1)
            compare(settings.networkProtocol, NetworkProtocol.WireGuard)
            compare(settings.udpPortIndex, 3)
            compare(settings.tcpPortIndex, 1)
            compare(settings.dnsType, DnsType.UseCustomAddresses)
            compare(settings.dnsAddresses, ["8.8.8.8", "8.8.4.4"])
            compare(settings.calls, ["setUseCustomDnsServerAddresses:8.8.8.8,8.8.4.4", "saveGeneralSettings"])
        }

        function test_roundTripKeepsEverything() {
            storeChangedSettings()
            var before = JSON.stringify(settings)
            var item = create({ authenticationVisible: true })
            item.saveData()
            settings.calls = []
            compare(JSON.stringify(settings), before)
            verify(settings.ipv6Enabled)
        }

        function test_slimDoesNotSaveCredentials() {
            settings.userName = "alice"
            var item = create({ authenticationVisible: false })
            item.generalColumn.userNameInput.text = "mallory"
            item.saveData()
            compare(settings.userName, "alice")
        }

        function test_protocolAndDnsChoices_data() {
            return [
                { tag: "udp", radio: "udpRadio", protocol: NetworkProtocol.OpenVpnUdp },
                { tag: "tcp", radio: "tcpRadio", protocol: NetworkProtocol.OpenVpnTcp },
                { tag: "wireguard", radio: "wireGuardRadio", protocol: NetworkProtocol.WireGuard },
            ]
        }
        function test_protocolAndDnsChoices(data) {
            var item = create()
            item.currentTab = 1
            var a = item.advancedColumn
            a[data.radio].checked = true
            compare(a.udpPortBox.visible, data.radio === "udpRadio")
            compare(a.tcpPortBox.visible, data.radio === "tcpRadio")
            a.saveData()
            compare(settings.networkProtocol, data.protocol)
        }

        function test_dnsTypes_data() {
            return [
                { tag: "automatic", radio: "dnsAutomaticRadio", type: DnsType.ObtainAutomatically },
                { tag: "custom", radio: "dnsCustomRadio", type: DnsType.UseCustomAddresses },
                { tag: "proxy", radio: "dnsProxyRadio", type: DnsType.Proxy },
            ]
        }
        function test_dnsTypes(data) {
            var a = create().advancedColumn
            a[data.radio].checked = true
            a.saveData()
            compare(settings.dnsType, data.type)
            verify(a[data.radio].checked)
        }

        function test_hiddenChoicesFallBack() {
            qmlApp.wireGuard = false
            env.hasDnsProxy = false
            settings.networkProtocol = NetworkProtocol.WireGuard
            settings.dnsType = DnsType.Proxy
            var a = create().advancedColumn
            verify(!a.wireGuardRadio.visible)
            verify(!a.dnsProxyRadio.visible)
            verify(a.udpRadio.checked)
            verify(a.dnsAutomaticRadio.checked)
        }

        function test_customDnsWithEmptyPreferredLeavesAlternateDisabled() {
            var a = create().advancedColumn
            verify(!a.preferredDnsInput.enabled)
            verify(!a.alternateDnsInput.enabled)
            a.dnsCustomRadio.checked = true
            verify(a.preferredDnsInput.enabled)
            compare(a.preferredDnsInput.text, "")
            verify(!a.alternateDnsInput.enabled)
            a.preferredDnsInput.field.forceActiveFocus()
            keyClick(Qt.Key_1)
            verify(a.alternateDnsInput.enabled)
            keyClick(Qt.Key_Backspace)
            verify(!a.alternateDnsInput.enabled)
        }

        function test_ipInputAcceptsOnlyAddressCharacters() {
            var a = create().advancedColumn
            a.dnsCustomRadio.checked = true
            a.preferredDnsInput.field.forceActiveFocus()
            var typed = "1a0.0;.0.1x"
            for (var i = 0; i < typed.length; ++i)
                keyClick(typed.charAt(i))
            compare(a.preferredDnsInput.text, "10.0.0.1")
            verify(a.preferredDnsInput.acceptableInput)
            a.preferredDnsInput.text = "300.1.1.1"
            verify(!a.preferredDnsInput.acceptableInput)
        }

        function test_killSwitchSetsLocalDevices() {
            var g = create().generalColumn
            verify(!g.localDevicesSwitch.enabled)
            g.killSwitch.forceActiveFocus(Qt.TabFocusReason)
            keyClick(Qt.Key_Space)
            verify(g.killSwitch.checked)
            verify(g.localDevicesSwitch.checked)
            verify(g.localDevicesSwitch.enabled)
            keyClick(Qt.Key_Space)
            verify(!g.localDevicesSwitch.checked)
            verify(!g.localDevicesSwitch.enabled)
        }

        function test_startMinimizedWrittenAtOnce() {
            var g = create().generalColumn
            g.startMinimizedBox.comboBox.forceActiveFocus(Qt.TabFocusReason)
            keyClick(Qt.Key_Down)
            compare(settings.startMinimized, 1)
            compare(settings.calls, [])
        }

        function test_languageChangeKeepsStartMinimized() {
            settings.startMinimized = 2
            var g = create().generalColumn
            g.languageBox.comboBox.forceActiveFocus(Qt.TabFocusReason)
            keyClick(Qt.Key_Down)
            compare(languageSettings.languageIndex, 1)
            verify(testSupport.setLanguage("fr"))
            compare(g.startMinimizedBox.currentIndex, 2)
            tryCompare(g.startMinimizedBox.comboBox, "currentText", "Dans la barre des tâches")
            verify(testSupport.setLanguage("en"))
            compare(g.startMinimizedBox.currentIndex, 2)
            tryCompare(g.startMinimizedBox.comboBox, "currentText", "In the taskbar")
        }

        function test_updateStoresCredentialsAndRequestsWireGuardData() {
            var g = create({ authenticationVisible: true }).generalColumn
            verify(g.updateButton.visible)
            g.userNameInput.text = "carol"
            g.passwordInput.text = "new password"
            g.updateButton.forceActiveFocus(Qt.TabFocusReason)
            keyClick(Qt.Key_Return)
            compare(settings.userName, "carol")
            compare(settings.password, "new password")
            compare(settings.calls, ["saveGeneralSettings"])
            compare(qmlApp.calls, ["requestWirequardData"])
            verify(g.updatedLabel.visible)
            tryCompare(g.updatedLabel, "visible", false, 4000)
        }

        function test_userNameTitleByEdition_data() {
            return [ { tag: "user name", value: true, title: "Username" },
                     { tag: "account id", value: false, title: "Account ID" } ]
        }
        function test_userNameTitleByEdition(data) {
            env.settingsUserNameValue = data.value
            compare(create({ authenticationVisible: true }).generalColumn.userNameInput.title, data.title)
        }

        function test_optionalRows() {
            qmlApp.update = false
            var g = create().generalColumn
            verify(!g.autoUpdateSwitch.visible)
            verify(!g.logsButton.visible)
            verify(!g.userNameInput.visible)
        }

        function test_slimAndWideLayouts() {
            var item = create()
            var g = item.generalColumn
            var a = item.advancedColumn
            compare(item.currentTab, 0)
            verify(g.visible && g.parent.parent.parent.visible)
            verify(!a.parent.parent.parent.visible)
            item.currentTab = 1
            verify(a.parent.parent.parent.visible)
            verify(!g.parent.parent.parent.visible)
            frame.width = 1440
            item.wide = true
            verify(g.parent.parent.parent.visible && a.parent.parent.parent.visible)
            var gx = g.mapToItem(item, 0, 0).x
            var ax = a.mapToItem(item, 0, 0).x
            verify(ax >= gx + g.width, "columns side by side: " + gx + " " + ax)
        }

        function test_columnsMoveIntoPanelsAndBackSaving() {
            var item = create()
            var left = createTemporaryQmlObject("import QtQuick 2.15; Item { width: 400; height: 600 }", root)
            var right = createTemporaryQmlObject("import QtQuick 2.15; Item { x: 500; width: 400; height: 600 }", root)
            item.moveColumnsTo(left, right)
            verify(item.columnsMoved)
            item.generalColumn.notificationsSwitch.checked = false
            item.restoreColumns()
            verify(!item.columnsMoved)
            compare(settings.showNotifications, false)
            compare(settings.calls[settings.calls.length - 1], "saveGeneralSettings")
        }

        function test_tabKeyReachesControls() {
            var item = create()
            var g = item.generalColumn
            g.launchSwitch.forceActiveFocus(Qt.TabFocusReason)
            keyClick(Qt.Key_Tab)
            verify(g.lastLocationSwitch.activeFocus)
            keyClick(Qt.Key_Space)
            verify(g.lastLocationSwitch.checked)
        }

        function test_screenshotOpenList_data() {
            return [ { tag: "light", dark: false }, { tag: "dark", dark: true } ]
        }
        function test_screenshotOpenList(data) {
            testSupport.setDarkMode(data.dark)
            var item = create()
            var box = item.generalColumn.startMinimizedBox.comboBox
            box.forceActiveFocus(Qt.TabFocusReason)
            keyClick(Qt.Key_Return)
            tryCompare(box.popup, "opened", true)
            keyClick(Qt.Key_Down)
            wait(150)
            verify(testSupport.saveItem(frame, "settings-open-list-" + data.tag + ".png") !== "")
            keyClick(Qt.Key_Escape)
            tryCompare(box.popup, "visible", false)
            compare(box.currentIndex, 0)
        }

        function test_screenshots_data() {
            return [
                { tag: "slim-general-light", wide: false, tab: 0, dark: false, lang: "en" },
                { tag: "slim-advanced-light", wide: false, tab: 1, dark: false, lang: "en" },
                { tag: "slim-general-dark", wide: false, tab: 0, dark: true, lang: "en" },
                { tag: "slim-advanced-dark", wide: false, tab: 1, dark: true, lang: "en" },
                { tag: "wide-light", wide: true, tab: 0, dark: false, lang: "en" },
                { tag: "wide-dark", wide: true, tab: 0, dark: true, lang: "en" },
                { tag: "slim-general-ru", wide: false, tab: 0, dark: false, lang: "ru" },
                { tag: "slim-advanced-ru", wide: false, tab: 1, dark: true, lang: "ru" },
                { tag: "slim-general-fr", wide: false, tab: 0, dark: true, lang: "fr" },
                { tag: "wide-fr", wide: true, tab: 0, dark: false, lang: "fr" },
                { tag: "slim-general-classic-auth", wide: false, tab: 0, dark: false, lang: "en", auth: true },
            ]
        }
        function test_screenshots(data) {
            verify(testSupport.setLanguage(data.lang))
            testSupport.setDarkMode(data.dark)
            settings.dnsType = DnsType.UseCustomAddresses
            settings.dnsAddresses = ["9.9.9.9", ""]
            settings.killswitchEnabled = true
            settings.allowAccessToLocalDevices = true
            frame.width = data.wide ? 1440 : 540
            var item = create({ wide: data.wide, authenticationVisible: data.auth === true })
            item.currentTab = data.tab
            wait(200)
            verify(testSupport.saveItem(frame, "settings-" + data.tag + ".png") !== "")
            // Both columns scrolled to their ends, to see the last rows.
            var views = [item.generalColumn.parent.parent.parent, item.advancedColumn.parent.parent.parent]
            for (var i = 0; i < views.length; ++i)
                views[i].contentY = Math.max(0, views[i].contentHeight - views[i].height)
            wait(200)
            verify(testSupport.saveItem(frame, "settings-" + data.tag + "-end.png") !== "")
            verify(testSupport.setLanguage("en"))
        }
    }
}
