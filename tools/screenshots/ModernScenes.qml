// The scenes of the modern look for the screenshot tool: each brings the main window (and
// the stand-ins behind it) into one state, then sets "ready". The window to grab is
// "grabTarget" (the main window unless the scene shows a window of its own).
import QtQuick 2.15
import ConnectionState 1.0

Item {
    id: driver

    property var window
    property var grabTarget: window
    property bool ready: false
    property string scene

    function main() {
        fixture.loadServers()
        window.currentPage = "main"
        // The models announce a server once per process; every picture shows the first
        // recommended one.
        window.vpnPage.onServerChosen(recomendedServersModel, recomendedServersModel.serverIp)
    }

    function after(ms, action) {
        delay.action = action
        delay.interval = ms
        delay.restart()
    }

    Timer {
        id: delay
        property var action
        onTriggered: action()
    }

    // Polls until `condition` holds, then runs `action`.
    function when(condition, action) {
        poll.condition = condition
        poll.action = action
        poll.start()
    }

    Timer {
        id: poll
        property var condition
        property var action
        interval: 50
        repeat: true
        onTriggered: {
            if (condition()) {
                stop()
                action()
            }
        }
    }

    function prepareWindow(name) {
        if (name === "critical")
            window.setMessage(qsTr("Installation is not valid!"))
        else if (name === "new-version")
            window.setVersion("2.5.0")
        settle()
    }

    function settle() { after(600, function () { driver.ready = true }) }

    function connectedState() {
        fixture.vpnCore.setConnectionState(ConnectionState.Connected)
        fixture.advanceClock(5076)
        fixture.setTraffic(1288490188, 257949696)
        fixture.vpnCore.setCurrentLocation("192.0.2.10", "DE", qsTr("Your current IP"))
    }

    function prepare(name) {
        scene = name
        fixture.resetSettings()
        window.visible = true
        if (window.splashDuration === undefined) {
            // A window of its own (critical message, new version).
            prepareWindow(name)
            return
        }
        fixture.vpnCore.setCurrentLocation("203.0.113.77", "FR", qsTr("Your current IP"))
        switch (name) {
        case "splash":
            window.splashDuration = 3600000
            window.currentPage = "splash"
            break
        case "login":
            window.currentPage = "login"
            break
        case "login-error":
            window.currentPage = "login"
            window.loginPage.userNameField.text = "demo"
            window.loginPage.passwordField.text = "wrong password"
            window.loginPage.login()
            when(function () { return !window.loginPage.busy && window.loginPage.errorText !== "" },
                 settle)
            return
        case "vpn-disconnected":
            main()
            break
        case "vpn-connecting":
            main()
            fixture.vpnCore.setConnectionState(ConnectionState.Connecting)
            break
        case "vpn-connected":
            main()
            connectedState()
            break
        case "vpn-service-error":
            main()
            window.setCriticalServiceError()
            break
        case "menu-open":
            main()
            connectedState()
            modernUiSettings.menuInIconMode = false
            break
        case "settings":
            main()
            window.openSettings()
            break
        case "settings-advanced":
            main()
            window.openSettings()
            window.settingsPage.selectTab(1)
            break
        case "servers-recommended":
        case "servers-all":
        case "servers-recent":
            main()
            var tab = ["servers-recommended", "servers-all", "servers-recent"].indexOf(name)
            var phrase = ["a", "er", "a"][tab]
            if (tab === 2) {
                // A favourite and a recent server to show in the groups.
                qmlApp.setFavorite(serverListModel.serverIp, true)
            }
            window.openServerList()
            when(function () { return window.serverListHost.page !== null }, function () {
                var page = window.serverListHost.page
                page.selectTab(tab)
                page.searchPhrase = phrase
                settle()
            })
            return
        case "about":
        case "account":
        case "feedback-errors":
            main()
            if (name === "about")
                window.openAbout()
            else if (name === "account")
                window.openAccount()
            else {
                window.openFeedback()
                var dialog = window.feedbackDialog
                dialog.titleText = "VP"
                dialog.email = "someone@example"
                dialog.description = "Drops"
            }
            after(900, function () { driver.ready = true })
            return
        case "threat":
            main()
            window.showThreat("malware-download.example.net")
            when(function () { return window.threatWindow && window.threatWindow.visible
                                      && !window.threatWindow.sliding }, function () {
                driver.grabTarget = window.threatWindow
                settle()
            })
            return
        case "log":
            main()
            fixture.addLogLines([
                "2026-12-14 10:00:01\tinfo\tApplication: Varnel VPN version '2.4.0'",
                "2026-12-14 10:00:01\tinfo\tApplication: Started on Debian GNU/Linux 12, x86_64",
                "2026-12-14 10:00:02\twarning\tServiceController: Can't connect, next attempt in 3000 ms",
                "2026-12-14 10:00:05\tinfo\tServiceController: Connected",
                "2026-12-14 10:00:06\tinfo\tNetworkApi: Server list received: 20 servers",
                "2026-12-14 10:00:09\tinfo\tVpnCore: State 'Connecting'",
                "2026-12-14 10:00:10\tinfo\tVpnCore: State 'Connected'",
                "2026-12-14 10:00:11\tcritical\tDnsController: Can't switch the system DNS"])
            window.openLogWindow()
            when(function () { return window.logWindow && window.logWindow.visible }, function () {
                driver.grabTarget = window.logWindow
                settle()
            })
            return
        }
        settle()
    }
}
