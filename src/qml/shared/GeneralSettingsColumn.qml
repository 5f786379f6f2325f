// GeneralSettingsColumn: the "General" settings: Authentication (classic look only),
// Startup, Kill switch and Miscellaneous. loadData() fills the controls from the
// settings (done when created); saveData() writes them back (without saving the file).
// Public: `authenticationVisible`, loadData(), saveData(), and the controls by id for
//   tests: userNameInput, passwordInput, updateButton, updatedLabel, launchSwitch,
//   lastLocationSwitch, reconnectSwitch, startMinimizedBox, killSwitch, localDevicesSwitch,
//   autoUpdateSwitch, notificationsSwitch, languageBox, scaleBox, scrollBarBox, logsButton.
import QtQuick 2.15
import ASectionHeader 1.0
import ASwitch 1.0
import AGreyLabel 1.0
import AButton 1.0
import AInputField 1.0
import ALabel 1.0

Column {
    id: column

    property bool authenticationVisible: false
    readonly property string appName: sysInfo.appName()

    readonly property alias userNameInput: userNameInput
    readonly property alias passwordInput: passwordInput
    readonly property alias updateButton: updateButton
    readonly property alias updatedLabel: updatedLabel
    readonly property alias launchSwitch: launchSwitch
    readonly property alias lastLocationSwitch: lastLocationSwitch
    readonly property alias reconnectSwitch: reconnectSwitch
    readonly property alias startMinimizedBox: startMinimizedBox
    readonly property alias killSwitch: killSwitch
    readonly property alias localDevicesSwitch: localDevicesSwitch
    readonly property alias autoUpdateSwitch: autoUpdateSwitch
    readonly property alias notificationsSwitch: notificationsSwitch
    readonly property alias languageBox: languageBox
    readonly property alias scaleBox: scaleBox
    readonly property alias scrollBarBox: scrollBarBox
    readonly property alias logsButton: logsButton

    function loadData() {
        userNameInput.text = settings.userName
        passwordInput.text = settings.password
        launchSwitch.checked = settings.launchAppOnStartup
        lastLocationSwitch.checked = settings.connectToLastLocation
        reconnectSwitch.checked = settings.autoReconnectionOnError
        startMinimizedBox.currentIndex = settings.startMinimized
        killSwitch.checked = settings.killswitchEnabled
        localDevicesSwitch.checked = settings.allowAccessToLocalDevices
        autoUpdateSwitch.checked = settings.autoUpdateEnabled
        notificationsSwitch.checked = settings.showNotifications
        languageBox.currentIndex = languageSettings.languageIndex
        scaleBox.currentIndex = settings.scaleIndex
        scrollBarBox.currentIndex = settings.scrollBarPolicy
    }

    function saveData() {
        if (authenticationVisible) {
            settings.userName = userNameInput.text
            settings.password = passwordInput.text
        }
        settings.launchAppOnStartup = launchSwitch.checked
        settings.connectToLastLocation = lastLocationSwitch.checked
        settings.autoReconnectionOnError = reconnectSwitch.checked
        settings.startMinimized = startMinimizedBox.currentIndex
        settings.killswitchEnabled = killSwitch.checked
        settings.allowAccessToLocalDevices = localDevicesSwitch.checked
        settings.autoUpdateEnabled = autoUpdateSwitch.checked
        settings.showNotifications = notificationsSwitch.checked
        if (scaleBox.currentIndex >= 0)
            settings.scaleIndex = scaleBox.currentIndex
        settings.scrollBarPolicy = scrollBarBox.currentIndex
    }

    // "Update": store the credentials, read them back and ask for the WireGuard data.
    function updateCredentials() {
        settings.userName = userNameInput.text
        settings.password = passwordInput.text
        settings.saveGeneralSettings()
        userNameInput.text = settings.userName
        passwordInput.text = settings.password
        qmlApp.requestWirequardData()
        updatedLabel.visible = true
        updatedTimer.restart()
    }

    spacing: 14
    Component.onCompleted: loadData()

    // ---- Authentication (classic look) ----
    ASectionHeader {
        width: parent.width
        visible: column.authenticationVisible
        text: qsTr("Authentication")
    }
    AInputField {
        id: userNameInput
        width: parent.width
        visible: column.authenticationVisible
        title: env.settingsUserName() ? qsTr("Username") : qsTr("Account ID")
    }
    AInputField {
        id: passwordInput
        width: parent.width
        visible: column.authenticationVisible
        title: qsTr("Password")
        echoMode: TextInput.PasswordEchoOnEdit
    }
    Row {
        visible: column.authenticationVisible
        spacing: 14
        AButton {
            id: updateButton
            text: qsTr("Update")
            onClicked: column.updateCredentials()
        }
        ALabel {
            id: updatedLabel
            anchors.verticalCenter: parent.verticalCenter
            visible: false
            text: qsTr("Updated")
            Timer {
                id: updatedTimer
                interval: 3000
                onTriggered: updatedLabel.visible = false
            }
        }
    }

    // ---- Startup ----
    ASectionHeader {
        width: parent.width
        text: qsTr("Startup")
    }
    ASwitch {
        id: launchSwitch
        width: parent.width
        text: qsTr("Launch %1 on %2 startup").arg(column.appName).arg(sysInfo.osName())
    }
    ASwitch {
        id: lastLocationSwitch
        width: parent.width
        text: qsTr("Connect to the last used location when %1 is launched").arg(column.appName)
    }
    ASwitch {
        id: reconnectSwitch
        width: parent.width
        text: qsTr("Re-establish VPN connection if disconnected or dropped")
    }
    SettingsComboBox {
        id: startMinimizedBox
        width: parent.width
        title: qsTr("Start minimized")
        model: [qsTr("Disabled"), qsTr("In the system tray"), qsTr("In the taskbar")]
        onActivated: settings.startMinimized = index
    }

    // ---- Kill switch ----
    Item { width: 1; height: 4 }
    ASectionHeader {
        width: parent.width
        text: qsTr("Kill switch")
    }
    ASwitch {
        id: killSwitch
        width: parent.width
        text: qsTr("Enable Network lock (Internet kill switch). Available only for OpenVPN")
        onToggled: localDevicesSwitch.checked = checked
    }
    AGreyLabel {
        width: parent.width
        text: qsTr("Network Lock ensures your Internet traffic goes through %1 secure tunnel and stops all traffic if %1 disconnects unexpectedly").arg(column.appName)
    }
    ASwitch {
        id: localDevicesSwitch
        width: parent.width
        enabled: killSwitch.checked
        text: qsTr("Allow access to local network devices such as shares printers")
    }

    // ---- Miscellaneous ----
    Item { width: 1; height: 4 }
    ASectionHeader {
        width: parent.width
        text: qsTr("Miscellaneous")
    }
    ASwitch {
        id: autoUpdateSwitch
        width: parent.width
        visible: !!qmlApp && qmlApp.updateEnabled()
        text: qsTr("Automatically update application")
    }
    ASwitch {
        id: notificationsSwitch
        width: parent.width
        text: qsTr("Show notifications")
    }
    SettingsComboBox {
        id: languageBox
        width: parent.width
        title: qsTr("Language")
        model: languageSettings.languageList
        onActivated: {
            languageSettings.languageIndex = index
            // The new language rebuilds the texts of the start-minimised list: keep its choice.
            startMinimizedBox.currentIndex = settings.startMinimized
        }
    }
    SettingsComboBox {
        id: scaleBox
        width: parent.width
        title: qsTr("Scale (restart required)")
        model: settings.scaleList
    }
    SettingsComboBox {
        id: scrollBarBox
        width: parent.width
        title: qsTr("ScrollBar policy")
        model: [qsTr("Auto"), qsTr("Off"), qsTr("On")]
    }
    Column {
        width: parent.width
        spacing: theme.spacingSmall
        visible: theme.settingsPageShowLogs === true
        ALabel {
            width: parent.width
            text: qsTr("Show logs collected by application")
        }
        AButton {
            id: logsButton
            text: qsTr("Show logs folder")
            onClicked: uiUtils.openLogFolder()
        }
    }
}
