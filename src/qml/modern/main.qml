// The main window of the modern look: splash, login, the menu panel, the VPN page, the
// server list and settings pages, the dialogs created on first use, slim and wide
// layouts, the window's keyboard shortcuts and the functions the application object calls.
import QtQuick 2.15
import QtQuick.Window 2.15
import QtQuick.Controls 2.15
import QtGraphicalEffects 1.15
import ConnectionState 1.0
import "../shared"
import "../shared/Utils.js" as Utils

ApplicationWindow {
    id: appWindow
    objectName: "ApplicationWindow"

    readonly property bool wideMode: modernUiSettings.wideMode
    readonly property int slimWidth: 540
    readonly property int wideWidth: 1440
    readonly property int windowHeight: 812
    readonly property int panelRadius: wideMode ? 16 : 0
    readonly property int panelMargin: wideMode ? 16 : 0
    // "splash", "login" or "main".
    property string currentPage: "splash"
    property bool criticalServiceError: false
    property bool settingsOpen: false
    // Slim layout: the server list page is shown over the VPN page.
    property bool serverListOpen: false
    property int splashDuration: 1000

    property var aboutDialog: null
    property var accountDialog: null
    property var feedbackDialog: null
    property var threatWindow: null
    property var logWindow: null
    property var themeWindow: null

    readonly property alias splashPage: splashPage
    readonly property alias loginPage: loginPage
    readonly property alias vpnPage: vpnPage
    readonly property alias menuPanel: menuPanel
    readonly property alias settingsPage: settingsLoader.item
    readonly property alias serverListHost: serverListHost

    title: sysInfo.appName()
    visible: false
    width: slimWidth
    height: windowHeight
    minimumWidth: slimWidth
    maximumWidth: slimWidth
    minimumHeight: windowHeight
    maximumHeight: windowHeight
    flags: Qt.Window | Qt.WindowTitleHint | Qt.WindowSystemMenuHint
           | Qt.WindowMinimizeButtonHint | Qt.WindowCloseButtonHint
    color: nStyle.appBackgroundColor
    font: referenceLabel.font

    // The look's reference label: its font is the window's font.
    Text {
        id: referenceLabel
        textFormat: Text.PlainText
        visible: false
        font.family: "Inter"
        font.pixelSize: nStyle.fontSizeBody
    }

    Component.onCompleted: {
        Utils.setMainWindow(appWindow)
        applyWidth(false)
    }

    onWideModeChanged: {
        if (settingsOpen)
            settingsPage.saveData()
        settingsOpen = false
        serverListOpen = false
        applyWidth(true)
    }

    // The theme editor comes with the first showing of this window (a window that belongs
    // to a hidden one would stay hidden).
    onVisibleChanged: {
        if (visible && !themeWindow && env.themeEditorMode)
            createThemeWindow()
    }

    onClosing: Utils.onClosingHandler(appWindow, close)

    // The theme editor stands right of this window, which follows it when it moves.
    function createThemeWindow() {
        var component = Qt.createComponent("NThemeWindow.qml")
        if (component.status !== Component.Ready) {
            console.warn("Cannot create object 'NThemeWindow.qml':", component.errorString())
            return
        }
        themeWindow = component.createObject(appWindow.contentItem, {"mainWindow": appWindow})
        themeWindow.x = appWindow.x + appWindow.width + 10
        themeWindow.y = appWindow.y
        themeWindow.show()
    }

    // Width of the current mode; minimum and maximum follow it. Re-centres on demand.
    function applyWidth(recentre) {
        var target = wideMode ? wideWidth : slimWidth
        minimumWidth = Math.min(minimumWidth, target)
        maximumWidth = Math.max(maximumWidth, target)
        width = target
        minimumWidth = target
        maximumWidth = target
        if (recentre)
            centreOnScreen()
    }

    function centreOnScreen() {
        Utils.centerApplicationWindow(appWindow)
    }

    // ---- Functions the application object calls ----

    function raiseMainWindow() {
        Utils.raiseApplicationWindow(appWindow)
    }

    function saveUnsavedData() {
        if (settingsOpen)
            settingsPage.saveData()
    }

    function setCriticalServiceError() {
        criticalServiceError = true
    }

    function gotoLoginPage() {
        hideDialogs()
        settingsOpen = false
        serverListOpen = false
        currentPage = "login"
    }

    function triggerVpnState() {
        connectionHandler.buttonPress()
    }

    function raiseSettingsWindow() {
        hideDialogs()
        openSettings()
        raiseMainWindow()
    }

    // ---- Navigation ----

    function openSettings() {
        if (currentPage !== "main")
            return
        serverListOpen = false
        settingsOpen = true
        settingsPage.forceActiveFocus()
    }

    function closeSettings() {
        settingsOpen = false
        mainArea.forceActiveFocus()
    }

    // The keyboard focus goes with the page shown (never stays in a hidden one).
    onCurrentPageChanged: {
        if (currentPage === "main")
            mainArea.forceActiveFocus()
    }

    function openServerList() {
        if (currentPage !== "main")
            return
        if (settingsOpen)
            settingsPage.saveData()
        settingsOpen = false
        if (!wideMode)
            serverListOpen = true
        if (serverListHost.page)
            serverListHost.page.focusList()
        else
            serverListHost.forceActiveFocus()
    }

    function closeServerList() {
        serverListOpen = false
        mainArea.forceActiveFocus()
    }

    // ---- Dialogs (created on first use, then reused) ----

    function showObject(file, object) {
        return Utils.createAndShowObject(file, object, true)
    }

    function hideObject(object) {
        Utils.hideObject(object, true)
    }

    function objectIsVisible(object) {
        return Utils.objectIsVisible(object)
    }

    function dialogs() {
        return [aboutDialog, accountDialog, feedbackDialog, threatWindow]
    }

    function hideDialogs() {
        var list = dialogs()
        for (var i = 0; i < list.length; ++i)
            if (objectIsVisible(list[i]))
                hideObject(list[i])
    }

    function openAbout() {
        aboutDialog = showObject("qrc:/qml/modern/AboutDialog.qml", aboutDialog)
    }

    function openAccount() {
        accountDialog = showObject("qrc:/qml/modern/AccountDialog.qml", accountDialog)
    }

    function openFeedback() {
        feedbackDialog = showObject("qrc:/qml/modern/FeedbackDialog.qml", feedbackDialog)
    }

    function openLogWindow() {
        logWindow = Utils.createObject("qrc:/qml/modern/LogWindow.qml", logWindow)
        if (logWindow)
            Utils.raiseApplicationWindow(logWindow)
    }

    function showThreat(domain) {
        threatWindow = Utils.createObject("qrc:/qml/modern/ThreatWindow.qml", threatWindow)
        if (threatWindow)
            threatWindow.showThreat(domain)
    }

    // Escape: the first visible dialog; else, in the slim layout, the settings or server
    // list page; else an expanded menu.
    function escapePressed() {
        var list = dialogs()
        for (var i = 0; i < list.length; ++i) {
            if (objectIsVisible(list[i])) {
                hideObject(list[i])
                return
            }
        }
        if (currentPage !== "main")
            return
        if (!wideMode && settingsOpen) {
            settingsPage.goBack()
            return
        }
        if (!wideMode && serverListOpen) {
            closeServerList()
            return
        }
        if (!menuPanel.iconMode)
            menuPanel.collapse()
    }

    Connections {
        target: dnsProxy
        function onNewThreatDetected(domain) { appWindow.showThreat(domain) }
    }

    // The connect button's handler.
    VpnConnectionHandler {
        id: connectionHandler
        toolTipParent: vpnPage.connectButton
    }

    // ---- Keyboard ----

    Shortcut {
        sequence: "Escape"
        onActivated: appWindow.escapePressed()
    }
    Shortcut {
        sequence: "Shift+L"
        onActivated: appWindow.openLogWindow()
    }
    Shortcut {
        sequence: "Ctrl+L"
        onActivated: uiUtils.openLogFolder()
    }
    Shortcut {
        sequence: "Ctrl+T"
        enabled: nStyle.supportsDualThemeConfiguration()
        onActivated: modernUiSettings.darkMode = !modernUiSettings.darkMode
    }
    Shortcut {
        sequence: "Ctrl+W"
        onActivated: modernUiSettings.wideMode = !modernUiSettings.wideMode
    }
    // Keys 1 to 3 of the server list are the server list page's own.

    // ---- Pages ----

    Item {
        id: mainArea
        anchors.fill: parent
        visible: appWindow.currentPage === "main"

        Item {
            id: pageArea
            anchors.top: parent.top
            anchors.bottom: parent.bottom
            anchors.right: parent.right
            anchors.left: parent.left
            anchors.leftMargin: appWindow.wideMode ? menuPanel.width : menuPanel.iconModeWidth

            Item {
                id: pages
                anchors.fill: parent

                // Wide layout: the server list in the left panel.
                Rectangle {
                    id: leftPanel
                    visible: appWindow.wideMode
                    x: appWindow.panelMargin
                    y: appWindow.panelMargin
                    width: pages.width - vpnPanel.width - 3 * appWindow.panelMargin
                    height: pages.height - 2 * appWindow.panelMargin
                    radius: appWindow.panelRadius
                    color: nStyle.generalBackgroundColor
                    border.width: appWindow.wideMode ? 1 : 0
                    border.color: nStyle.borderColor
                    clip: true
                }

                Item {
                    id: vpnPanel
                    x: appWindow.wideMode ? pages.width - width - appWindow.panelMargin : 0
                    y: appWindow.panelMargin
                    width: appWindow.wideMode ? 540 : pages.width
                    height: pages.height - 2 * appWindow.panelMargin
                    layer.enabled: appWindow.wideMode
                    layer.effect: OpacityMask {
                        maskSource: Rectangle {
                            width: vpnPanel.width
                            height: vpnPanel.height
                            radius: appWindow.panelRadius
                        }
                    }
                    VpnPage {
                        id: vpnPage
                        anchors.fill: parent
                        slim: !appWindow.wideMode
                        criticalServiceError: appWindow.criticalServiceError
                        onConnectClicked: connectionHandler.buttonPress()
                        onServerListRequested: appWindow.openServerList()
                    }
                }
                // The wide layout's panel outline.
                Rectangle {
                    x: vpnPanel.x
                    y: vpnPanel.y
                    width: vpnPanel.width
                    height: vpnPanel.height
                    visible: appWindow.wideMode
                    radius: appWindow.panelRadius
                    color: "transparent"
                    border.width: 1
                    border.color: nStyle.borderColor
                }

                // The server list: the left panel (wide) or a page over the VPN page (slim).
                Item {
                    id: serverListHost
                    objectName: "serverListHost"
                    readonly property bool shown: appWindow.currentPage === "main" && !appWindow.settingsOpen
                                                  && (appWindow.wideMode || appWindow.serverListOpen)
                    property int currentTab: 0
                    readonly property alias page: serverListLoader.item
                    function selectTab(index) {
                        currentTab = index
                        if (serverListLoader.item && serverListLoader.item.selectTab)
                            serverListLoader.item.selectTab(index)
                    }
                    x: appWindow.wideMode ? leftPanel.x : (appWindow.serverListOpen ? 0 : pages.width)
                    y: leftPanel.y
                    width: appWindow.wideMode ? leftPanel.width : pages.width
                    height: leftPanel.height
                    visible: shown || slideAnimation.running
                    Behavior on x {
                        enabled: !appWindow.wideMode
                        NumberAnimation { id: slideAnimation; duration: 220; easing.type: Easing.OutCubic }
                    }
                    Rectangle {
                        anchors.fill: parent
                        radius: appWindow.panelRadius
                        color: nStyle.generalBackgroundColor
                        border.width: appWindow.wideMode ? 1 : 0
                        border.color: nStyle.borderColor
                    }
                    Loader {
                        id: serverListLoader
                        anchors.fill: parent
                        // Created on first use, then kept.
                        active: serverListHost.shown || status === Loader.Ready
                        source: "qrc:/qml/modern/ServerListPage.qml"
                        onLoaded: {
                            item.selectTab(serverListHost.currentTab)
                            if (serverListHost.activeFocus)
                                item.focusList()
                        }
                    }
                    Connections {
                        target: serverListLoader.item
                        function onServerSelected(serverId) {
                            if (!appWindow.wideMode)
                                appWindow.closeServerList()
                        }
                        function onBackRequested() { appWindow.closeServerList() }
                    }
                }

                // Settings: both panels (wide) or a page over the VPN page (slim).
                Item {
                    id: settingsHost
                    x: appWindow.wideMode ? appWindow.panelMargin : (appWindow.settingsOpen ? 0 : pages.width)
                    y: appWindow.panelMargin
                    width: pages.width - 2 * appWindow.panelMargin
                    height: pages.height - 2 * appWindow.panelMargin
                    visible: appWindow.settingsOpen || settingsSlide.running
                    Behavior on x {
                        enabled: !appWindow.wideMode
                        NumberAnimation { id: settingsSlide; duration: 220; easing.type: Easing.OutCubic }
                    }
                    Loader {
                        id: settingsLoader
                        anchors.fill: parent
                        // Created when first opened, then kept: most sessions never open it.
                        active: appWindow.settingsOpen || status === Loader.Ready
                        sourceComponent: SettingsPage {
                            wide: appWindow.wideMode
                            panelRadius: appWindow.panelRadius
                            rightPanelWidth: vpnPanel.width
                            gap: appWindow.panelMargin
                            visible: appWindow.settingsOpen
                            onBackClicked: appWindow.closeSettings()
                        }
                    }
                }
            }

            // An expanded menu in the slim layout blurs the page behind it.
            FastBlur {
                anchors.fill: pages
                source: pages
                radius: 24
                visible: !appWindow.wideMode && !menuPanel.iconMode
            }
            MouseArea {
                objectName: "menuDismissArea"
                anchors.fill: parent
                visible: !appWindow.wideMode && !menuPanel.iconMode
                onClicked: menuPanel.collapse()
            }
        }

        MenuPanel {
            id: menuPanel
            objectName: "menuPanel"
            anchors.top: parent.top
            anchors.bottom: parent.bottom
            anchors.left: parent.left
            wide: appWindow.wideMode
            serverListShown: !appWindow.settingsOpen
            onServerListClicked: appWindow.openServerList()
            onSettingsClicked: appWindow.openSettings()
            onFeedbackClicked: appWindow.openFeedback()
            onAccountClicked: appWindow.openAccount()
            onAboutClicked: appWindow.openAbout()
            onQuitClicked: qmlApp.onExitActionClicked()
            onItemChosen: if (!appWindow.wideMode) menuPanel.collapse()
        }
    }

    LoginPage {
        id: loginPage
        objectName: "loginPage"
        anchors.fill: parent
        wide: appWindow.wideMode
        visible: appWindow.currentPage === "login"
        onLoginPassed: {
            appWindow.currentPage = "main"
            qmlApp.checkForNewUpdate()
        }
    }

    SplashPage {
        id: splashPage
        objectName: "splashPage"
        anchors.fill: parent
        duration: appWindow.splashDuration
        visible: appWindow.currentPage === "splash"
        onFinished: appWindow.currentPage = "login"
    }
}
