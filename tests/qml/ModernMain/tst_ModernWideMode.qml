// Slim and wide layouts: switching modes closes the settings, shows the server list in
// the left panel and re-centres the window.
import QtQuick 2.15
import QtTest 1.15

ModernWindowTestCase {
    name: "ModernWideMode"

    function test_wideModeWhileSettingsOpen() {
        var window = createMainWindow()
        window.openSettings()
        verify(window.settingsOpen)
        verify(window.settingsPage.visible)
        modernUiSettings.wideMode = true
        verify(!window.settingsOpen)
        compare(window.width, 1440)
        verify(window.serverListHost.shown)
        tryCompare(window.settingsPage, "visible", false)
        // Re-centred on the screen.
        var screen = window.screen
        compare(window.x, screen.virtualX + Math.round((screen.width - 1440) / 2))
    }

    function test_slimModeWhileSettingsOpen() {
        fixture.setWideMode(true)
        var window = createMainWindow()
        compare(window.width, 1440)
        window.openSettings()
        modernUiSettings.wideMode = false
        verify(!window.settingsOpen)
        verify(!window.serverListHost.shown)
        compare(window.width, 540)
    }

    function test_menuItemsByMode() {
        var window = createMainWindow()
        modernUiSettings.menuInIconMode = false
        var serverList = findChild(window.menuPanel, "serverListItem")
        var settingsItem = findChild(window.menuPanel, "settingsItem")
        verify(serverList.visible)
        verify(settingsItem.visible)
        modernUiSettings.wideMode = true
        verify(!serverList.visible)
        verify(settingsItem.visible)
        mouseClick(settingsItem)
        verify(window.settingsOpen)
        verify(serverList.visible)
        verify(!settingsItem.visible)
        mouseClick(serverList)
        verify(!window.settingsOpen)
        verify(window.serverListHost.shown)
    }

    function test_slimMenuItemCollapsesMenu() {
        var window = createMainWindow()
        modernUiSettings.menuInIconMode = false
        var settingsItem = findChild(window.menuPanel, "settingsItem")
        mouseClick(settingsItem)
        verify(window.settingsOpen)
        verify(modernUiSettings.menuInIconMode)
    }

    function test_locationArrowOnlyInSlim() {
        var window = createMainWindow()
        mouseClick(window.vpnPage.locationItem)
        verify(window.serverListOpen)
        window.closeServerList()
        modernUiSettings.wideMode = true
        verify(!window.vpnPage.locationItem.arrowVisible)
    }
}
