// Recording stand-ins for the program's objects the shared QML reads, published by the
// test runner under their object names. Each records the calls it receives in `calls`.
import QtQuick 2.15

Item {
    id: standIns

    // Puts every stand-in back to its first state.
    function reset() {
        settings.reset()
        vpnCore.reset()
        qmlApp.reset()
        uiUtils.calls = []
        env.settingsUserNameValue = true
        env.hasDnsProxy = true
        sysInfo.ubuntu = false
        languageSettings.languageIndex = 0
        languageSettings.calls = []
    }

    QtObject {
        id: settings
        objectName: "settings"
        property var calls: []
        property string userName: ""
        property string password: ""
        property bool launchAppOnStartup: false
        property bool connectToLastLocation: false
        property bool autoReconnectionOnError: true
        property int startMinimized: 0
        property bool killswitchEnabled: false
        property bool allowAccessToLocalDevices: false
        property bool autoUpdateEnabled: true
        property bool showNotifications: true
        property var scaleList: ["Auto", "100%", "125%", "150%", "175%", "200%"]
        property int scaleIndex: 0
        property int scrollBarPolicy: 0
        property int networkProtocol: 0
        property var allowedUdpPortsList: ["Auto", "1194", "443", "53"]
        property var allowedTcpPortsList: ["Auto", "443", "80"]
        property int udpPortIndex: 0
        property int tcpPortIndex: 0
        property bool ipv6Enabled: false
        property int dnsType: 0
        property var dnsAddresses: ["", ""]
        property var logWindowPosition

        function reset() {
            calls = []
            userName = ""; password = ""
            launchAppOnStartup = false; connectToLastLocation = false
            autoReconnectionOnError = true; startMinimized = 0
            killswitchEnabled = false; allowAccessToLocalDevices = false
            autoUpdateEnabled = true; showNotifications = true
            scaleIndex = 0; scrollBarPolicy = 0; networkProtocol = 0
            udpPortIndex = 0; tcpPortIndex = 0; ipv6Enabled = false
            dnsType = 0; dnsAddresses = ["", ""]
        }
        function record(name) { var c = calls.slice(); c.push(name); calls = c }
        function saveGeneralSettings() { record("saveGeneralSettings") }
        function customDnsServerAddress(index) { return dnsAddresses[index] || "" }
        function obtainDnsServerAddressAutomatically() { return dnsType === 0 }
        function useCustomDnsServerAddresses() { return dnsType === 1 }
        function useProxyDns() { return dnsType === 2 }
        function setUseCustomDnsServerAddresses(list) {
            record("setUseCustomDnsServerAddresses:" + list.join(","))
            dnsAddresses = [list[0] || "", list[1] || ""]
        }
        function vaildCredentials() { return userName.length > 0 && password.length > 0 }
    }

    QtObject {
        id: vpnInfo
        property string vpnConnectionErrorText: ""
        property string vpnOnlineTime: "00:00:00"
        function bestStringForCountry(code) { return code }
    }

    QtObject {
        id: vpnCore
        objectName: "vpnCore"
        property var calls: []
        property int connectionState: 0
        property bool vpnConnected: connectionState === 3
        property QtObject vpnConnectionInfo: vpnInfo
        property string currentIpInfoText: "Your IP"
        signal killSwitchEventActivated()
        function reset() { calls = []; connectionState = 0 }
        function record(name) { var c = calls.slice(); c.push(name); calls = c }
        function connectToVpn() { record("connectToVpn") }
        function disconnectFromVpn() { record("disconnectFromVpn") }
        function disableKillSwitch() { record("disableKillSwitch") }
    }

    QtObject {
        id: qmlApp
        objectName: "qmlApp"
        property var calls: []
        property bool connectionExists: false
        property bool wireGuard: true
        property bool update: true
        function reset() { calls = []; connectionExists = false; wireGuard = true; update = true }
        function record(name) { var c = calls.slice(); c.push(name); calls = c }
        function vpnConnectionAlreadyExists() { return connectionExists }
        function wireGuardIsSupported() { return wireGuard }
        function updateEnabled() { return update }
        function requestWirequardData() { record("requestWirequardData") }
        function startUpdateProcess() { record("startUpdateProcess") }
        function scheduleMinimizedMessage() { record("scheduleMinimizedMessage") }
    }

    QtObject {
        id: env
        objectName: "env"
        property bool settingsUserNameValue: true
        property bool hasDnsProxy: true
        function settingsUserName() { return settingsUserNameValue }
        function wireGuardProtocolName() { return "WireGuard" }
    }

    QtObject {
        id: sysInfo
        objectName: "sysInfo"
        property bool ubuntu: false
        function appName() { return "Varnel VPN" }
        function appVersion() { return "1.0.0" }
        function osName() { return "Debian GNU/Linux 12 (bookworm)" }
        function desktopSessionUbuntu() { return ubuntu }
    }

    QtObject {
        id: uiUtils
        objectName: "uiUtils"
        property var calls: []
        function openLogFolder() { var c = calls.slice(); c.push("openLogFolder"); calls = c }
        function countryFlagSource(code) { return "qrc:/resources/icons/flags/" + code.toLowerCase() + ".png" }
    }

    QtObject {
        id: languageSettings
        objectName: "languageSettings"
        property var calls: []
        property var languageList: ["English", "Deutsch", "Español", "Français", "Русский"]
        property int languageIndex: 0
    }

    ListModel {
        id: tcpComboBoxListModel
        objectName: "tcpComboBoxListModel"
        ListElement { text: "Auto" }
        ListElement { text: "443" }
        ListElement { text: "80" }
        ListElement { text: "8080" }
    }
}
