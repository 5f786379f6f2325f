// The window's keyboard shortcuts, Escape, and the functions the application object calls.
import QtQuick 2.15
import QtTest 1.15

ModernWindowTestCase {
    name: "ModernKeyboard"

    function test_ctrlWTogglesWideMode() {
        var window = createMainWindow()
        compare(window.width, 540)
        keyClick(Qt.Key_W, Qt.ControlModifier)
        verify(modernUiSettings.wideMode)
        compare(window.width, 1440)
        compare(window.minimumWidth, 1440)
        compare(window.maximumWidth, 1440)
        keyClick(Qt.Key_W, Qt.ControlModifier)
        verify(!modernUiSettings.wideMode)
        compare(window.width, 540)
        compare(window.maximumWidth, 540)
        compare(window.height, 812)
    }

    function test_ctrlTTogglesDarkMode() {
        var window = createMainWindow()
        verify(!modernUiSettings.darkMode)
        keyClick(Qt.Key_T, Qt.ControlModifier)
        verify(modernUiSettings.darkMode)
        verify(nStyle.darkMode)
        keyClick(Qt.Key_T, Qt.ControlModifier)
        verify(!modernUiSettings.darkMode)
    }

    function test_ctrlLOpensLogFolder() {
        var window = createMainWindow()
        keyClick(Qt.Key_L, Qt.ControlModifier)
        compare(fixture.uiUtils.calls, ["openLogFolder"])
    }

    function test_escapeCollapsesMenu() {
        var window = createMainWindow()
        modernUiSettings.menuInIconMode = false
        keyClick(Qt.Key_Escape)
        verify(modernUiSettings.menuInIconMode)
    }

    function test_escapeLeavesPages_data() {
        return [
            { tag: "settings", open: "openSettings", flag: "settingsOpen" },
            { tag: "server list", open: "openServerList", flag: "serverListOpen" }
        ]
    }

    function test_escapeLeavesPages(data) {
        var window = createMainWindow()
        modernUiSettings.menuInIconMode = false
        window[data.open]()
        verify(window[data.flag])
        keyClick(Qt.Key_Escape)
        verify(!window[data.flag])
        // The page came first; the menu is still expanded.
        verify(!modernUiSettings.menuInIconMode)
        keyClick(Qt.Key_Escape)
        verify(modernUiSettings.menuInIconMode)
    }

    function test_escapeKeepsWideSettings() {
        // In the wide layout Escape does not leave the settings.
        fixture.setWideMode(true)
        var window = createMainWindow()
        window.openSettings()
        keyClick(Qt.Key_Escape)
        verify(window.settingsOpen)
    }

    function test_menuButtonByKeyboard() {
        var window = createMainWindow()
        window.menuPanel.menuButton.forceActiveFocus()
        keyClick(Qt.Key_Space)
        verify(!modernUiSettings.menuInIconMode)
        keyClick(Qt.Key_Return)
        verify(modernUiSettings.menuInIconMode)
    }

    function test_connectButton_data() {
        return [
            { tag: "disconnected", state: 0, call: "connectToVpn" },
            { tag: "connecting", state: 2, call: "disconnectFromVpn" },
            { tag: "connected", state: 3, call: "disconnectFromVpn" },
            { tag: "disconnecting", state: 4, call: "" }
        ]
    }

    function test_connectButton(data) {
        var window = createMainWindow()
        fixture.vpnCore.setConnectionState(data.state)
        fixture.vpnCore.clearCalls()
        var button = window.vpnPage.connectButton
        button.forceActiveFocus()
        keyClick(Qt.Key_Space)
        compare(fixture.vpnCore.calls, data.call ? [data.call] : [])
        fixture.vpnCore.clearCalls()
        // The tray's connect item does the same.
        window.triggerVpnState()
        compare(fixture.vpnCore.calls, data.call ? [data.call] : [])
    }

    function test_criticalServiceErrorDisablesButton() {
        var window = createMainWindow()
        window.setCriticalServiceError()
        verify(!window.vpnPage.connectButton.enabled)
        mouseClick(window.vpnPage.connectButton)
        compare(fixture.vpnCore.calls, [])
    }

    function test_raiseSettingsWindow() {
        var window = createMainWindow()
        window.raiseSettingsWindow()
        verify(window.settingsOpen)
        verify(window.visible)
    }

    function test_quitFromMenu() {
        var window = createMainWindow()
        var quit = findChild(window.menuPanel, "quitItem")
        verify(quit)
        mouseClick(quit)
        compare(fixture.application.count("onExitActionClicked"), 1)
    }

    function test_menuItemsHaveAccessibleNames() {
        var window = createMainWindow()
        modernUiSettings.menuInIconMode = false
        var names = ["serverListItem", "settingsItem", "darkModeItem", "wideScreenItem",
                     "feedbackItem", "accountItem", "aboutItem", "quitItem", "menuButton"]
        for (var i = 0; i < names.length; ++i) {
            var item = findChild(window.menuPanel, names[i])
            verify(item, names[i])
            verify(item.Accessible.name !== "", names[i])
            verify(item.focusPolicy & Qt.TabFocus, names[i])
        }
    }

    function test_darkModeItemByKeyboard() {
        var window = createMainWindow()
        var item = findChild(window.menuPanel, "darkModeItem")
        item.forceActiveFocus()
        keyClick(Qt.Key_Return)
        verify(modernUiSettings.darkMode)
        keyClick(Qt.Key_Space)
        verify(!modernUiSettings.darkMode)
    }

    function test_closingSchedulesMinimizedMessage() {
        var window = createMainWindow()
        window.close()
        compare(fixture.application.count("scheduleMinimizedMessage"), 1)
    }

    function test_escapeClosesDialogFirst_data() {
        return [
            { tag: "account", open: "openAccount", dialog: "accountDialog" },
            { tag: "feedback", open: "openFeedback", dialog: "feedbackDialog" }
        ]
    }

    function test_escapeClosesDialogFirst(data) {
        var window = createMainWindow()
        modernUiSettings.menuInIconMode = false
        window.openSettings()
        window[data.open]()
        var dialog = window[data.dialog]
        verify(dialog)
        tryVerify(function () { return dialog.visible })
        window.requestActivate()
        keyClick(Qt.Key_Escape)
        tryVerify(function () { return !dialog.visible }, 2000)
        // The page behind it and the menu stay.
        verify(window.settingsOpen)
        verify(!modernUiSettings.menuInIconMode)
        // The dialog is created once and reused.
        window[data.open]()
        compare(window[data.dialog], dialog)
        tryVerify(function () { return dialog.visible })
    }

    function test_shiftLOpensLogWindow() {
        var window = createMainWindow()
        keyClick(Qt.Key_L, Qt.ShiftModifier)
        verify(window.logWindow)
        tryVerify(function () { return window.logWindow.visible })
        window.logWindow.close()
    }

    function test_shiftLTypesInTextFields() {
        var window = createWindow()
        tryCompare(window, "currentPage", "login")
        window.requestActivate()
        tryVerify(function () { return window.active })
        var field = window.loginPage.userNameField
        mouseClick(field)
        keyClick(Qt.Key_L, Qt.ShiftModifier)
        keyClick("1")
        // (The test's key events carry the letter in lower case.)
        compare(field.text.toUpperCase(), "L1")
        verify(window.logWindow === null)
    }

    function test_digitsSelectServerListTabs() {
        var window = createMainWindow()
        window.openServerList()
        tryVerify(function () { return window.serverListHost.page !== null })
        var page = window.serverListHost.page
        window.requestActivate()
        keyClick("2")
        compare(page.currentTab, 1)
        keyClick("3")
        compare(page.currentTab, 2)
        keyClick("1")
        compare(page.currentTab, 0)
    }
}
