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
            after(300, function () {
                window.settingsPage.selectTab(1)
                settle()
            })
            return
        }
        settle()
    }
}
