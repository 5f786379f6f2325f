// The main window of the classic look: a fixed 400-pixel window with the logo header, the
// connection page, the server list panel over it and the settings button at the bottom.
import QtQuick 2.15
import QtQuick.Controls 2.15
import QtQuick.Window 2.15

import "../shared"
import "../shared/Utils.js" as Utils

ApplicationWindow {
    id: root
    objectName: "ApplicationWindow"

    property bool criticalServiceError: false
    property var settingsWindow: null
    property var themeWindow: null
    readonly property alias connectionPage: connectionPage
    readonly property alias serverListPanel: serverListPanel

    width: 400
    height: env.windowHeight()
    minimumWidth: width
    maximumWidth: width
    minimumHeight: height
    maximumHeight: height
    flags: Qt.Window | Qt.WindowTitleHint | Qt.WindowSystemMenuHint
           | Qt.WindowCloseButtonHint | Qt.WindowMinimizeButtonHint
    title: sysInfo.appName()
    color: uiStyle.generalBackgroundColor
    visible: false

    // Called by the application object.
    function raiseMainWindow() {
        root.visible = true
        root.raise()
        root.requestActivate()
        root.showNormal()
    }

    function saveUnsavedData() {
        if (settingsWindow && settingsWindow.visible)
            settingsWindow.saveData()
    }

    function setCriticalServiceError() {
        criticalServiceError = true
    }

    function triggerVpnState() {
        connectionPage.vpnButtonPressed()
    }

    function raiseSettingsWindow() {
        serverListPanel.close()
        openSettingsWindow()
    }

    // Windows are created with an item of this window as parent: they then belong to this
    // window (transient) instead of being embedded in it, as a window parent would make them.

    // Opens the settings window centred over this one; a minimised one is restored where
    // it was, an open one is raised (this window first).
    function openSettingsWindow() {
        if (!settingsWindow) {
            var component = Qt.createComponent("SettingsWindow.qml")
            if (component.status !== Component.Ready) {
                console.warn("Cannot create object 'SettingsWindow.qml':", component.errorString())
                return
            }
            settingsWindow = component.createObject(root.contentItem)
        }
        settingsWindow.openOver(root)
    }

    // The theme editor stands right of this window, which follows it when it moves.
    function createThemeWindow() {
        var component = Qt.createComponent("ThemeWindow.qml")
        if (component.status !== Component.Ready) {
            console.warn("Cannot create object 'ThemeWindow.qml':", component.errorString())
            return
        }
        themeWindow = component.createObject(root.contentItem, {"mainWindow": root})
        themeWindow.x = root.x + root.width + 10
        themeWindow.y = root.y
        themeWindow.show()
    }

    Component.onCompleted: Utils.setMainWindow(root)

    // The theme editor comes with the first showing of this window (a window that belongs
    // to a hidden one would stay hidden).
    onVisibleChanged: {
        if (visible && !themeWindow && env.themeEditorMode)
            createThemeWindow()
    }

    onClosing: Utils.onClosingHandler(root, close)

    Image {
        anchors.fill: parent
        source: uiStyle.generalBackgroundImage.length > 0
                ? theme.updateResourceProperty(uiStyle.generalBackgroundImage) : ""
        visible: source.toString().length > 0
        fillMode: Image.PreserveAspectCrop
    }

    header: Rectangle {
        height: 50
        color: uiStyle.generalHeaderBackgroundColor

        Image {
            anchors.fill: parent
            source: theme.updateResourceProperty(uiStyle.generalLogoFileName)
            sourceSize.width: 400
            sourceSize.height: 50
            fillMode: Image.PreserveAspectFit
            visible: !root.criticalServiceError
            Accessible.role: Accessible.Graphic
            Accessible.name: sysInfo.appName()
        }

        Label {
            textFormat: Text.PlainText
            objectName: "criticalServiceErrorLabel"
            anchors.fill: parent
            anchors.margins: 6
            visible: root.criticalServiceError
            text: qsTr("System service is not running!")
            horizontalAlignment: Text.AlignHCenter
            verticalAlignment: Text.AlignVCenter
            wrapMode: Text.WordWrap
            font.pixelSize: uiStyle.fontSizeBodyLarge
            font.weight: Font.DemiBold
            color: uiStyle.errorColor
            Accessible.role: Accessible.AlertMessage
            Accessible.name: text
        }
    }

    footer: Rectangle {
        height: 50
        color: uiStyle.generalHeaderBackgroundColor

        Button {
            id: settingsButton
            objectName: "settingsButton"
            anchors.fill: parent
            anchors.margins: 6
            text: qsTr("Settings")
            focusPolicy: Qt.StrongFocus
            font.pixelSize: uiStyle.fontSizeBody
            icon.source: "qrc:/resources/icons/n/lightmode/settings.png"
            icon.width: 18
            icon.height: 18
            icon.color: down ? uiStyle.connectionPageSettingsButtonTextColorPressed
                             : uiStyle.connectionPageSettingsButtonTextColor
            palette.buttonText: down ? uiStyle.connectionPageSettingsButtonTextColorPressed
                                     : uiStyle.connectionPageSettingsButtonTextColor
            background: Rectangle {
                radius: 4
                color: settingsButton.down ? uiStyle.connectionPageSettingsButtonBackgroundColorPressed
                                           : uiStyle.connectionPageSettingsButtonBackgroundColor
                border.width: settingsButton.visualFocus ? 2 : 1
                border.color: settingsButton.visualFocus ? uiStyle.generalTabSelectedColor
                                                         : uiStyle.generalTextFieldBorderColor
            }
            onClicked: root.openSettingsWindow()
            Keys.onReturnPressed: clicked()
            Keys.onEnterPressed: clicked()
            Accessible.name: text
        }
    }

    ConnectionPage {
        id: connectionPage
        objectName: "connectionPage"
        anchors.fill: parent
        criticalServiceError: root.criticalServiceError
        connectionHandler: connectionHandler
        onServerListRequested: serverListPanel.open()
    }

    VpnConnectionHandler {
        id: connectionHandler
        objectName: "connectionHandler"
        toolTipParent: connectionPage.vpnButton
    }

    ServerListPanel {
        id: serverListPanel
        objectName: "serverListPanel"
        x: 0
        y: 0
        width: root.contentItem.width
        height: root.contentItem.height
    }

}
