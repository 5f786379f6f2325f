// The classic connection page: the chosen location with its drop-down, the traffic
// counters, the two dashed circles around the connect button and the public address.
import QtQuick 2.15
import QtQuick.Controls 2.15

import ConnectionState 1.0
import DashCircle 1.0

Item {
    id: root

    // The location shown for the next connection.
    property string locationText: ""
    property string locationFlagSource: ""
    // Set when the privileged service is not running: the connect button is disabled.
    property bool criticalServiceError: false
    // Runs the connect or disconnect step (the shared connection handler).
    property var connectionHandler: null

    readonly property int circlesTop: 65
    // The live connection information (traffic, connection time).
    readonly property var info: vpnCore.vpnConnectionInfo
    readonly property alias vpnButton: vpnButton

    signal serverListRequested()

    function iconPath(name) {
        return uiStyle.embeddedIconSource(name)
    }

    // A click on the connect button; nothing happens in the theme editor.
    function vpnButtonPressed() {
        if (env.themeEditorMode)
            return
        if (connectionHandler)
            connectionHandler.buttonPress()
    }

    function showLocation(text, flagSource) {
        locationText = text
        locationFlagSource = flagSource
    }

    function onServerChosen(model, ip) {
        showLocation(model.locationText, model.locationImageSource)
        vpnCore.setVpnServerIp(ip, model.locationText)
    }

    Component.onCompleted: {
        var models = [serverListModel, recentServersModel, recomendedServersModel]
        for (var i = 0; i < models.length; ++i) {
            if (models[i].locationText.length > 0) {
                showLocation(models[i].locationText, models[i].locationImageSource)
                break
            }
        }
    }

    Connections {
        target: recomendedServersModel
        function onServerIpChanged(serverIp) { root.onServerChosen(recomendedServersModel, serverIp) }
    }
    Connections {
        target: serverListModel
        function onServerIpChanged(serverIp) { root.onServerChosen(serverListModel, serverIp) }
        function onSearchCountry(countryCode, imageSource) {
            root.showLocation(vpnCore.vpnConnectionInfo.bestStringForCountry(countryCode),
                              imageSource)
            vpnCore.setSearchModeForCountry(countryCode)
        }
    }
    Connections {
        target: recentServersModel
        function onServerIpChanged(serverIp) { root.onServerChosen(recentServersModel, serverIp) }
    }

    // The location block: a click opens the server list.
    Rectangle {
        id: locationBlock
        objectName: "locationBlock"
        x: 12
        y: 8
        width: parent.width - 24
        height: 48
        radius: 4
        color: locationArea.pressed ? uiStyle.generalListViewItemActiveColor
                                    : uiStyle.generalSectionColor
        border.width: activeFocus ? 2 : 1
        border.color: activeFocus ? uiStyle.generalTabSelectedColor
                                  : uiStyle.generalTextFieldBorderColor
        activeFocusOnTab: true

        Column {
            anchors.left: parent.left
            anchors.leftMargin: 10
            anchors.right: arrow.left
            anchors.rightMargin: 6
            anchors.verticalCenter: parent.verticalCenter
            spacing: uiStyle.spacingTiny

            Label {
                textFormat: Text.PlainText
                text: qsTr("Server location")
                font.pixelSize: uiStyle.fontSizeCaption
                color: uiStyle.generalGreyLabelColor
                opacity: Number(uiStyle.generalGreyLabelOpacity)
            }
            Row {
                width: parent.width
                spacing: 6
                Image {
                    id: flag
                    anchors.verticalCenter: parent.verticalCenter
                    source: root.locationFlagSource
                    visible: source.toString().length > 0
                    width: 21
                    height: 16
                    sourceSize.width: 21
                    sourceSize.height: 16
                    fillMode: Image.PreserveAspectFit
                }
                Label {
                    textFormat: Text.PlainText
                    objectName: "locationLabel"
                    anchors.verticalCenter: parent.verticalCenter
                    width: parent.width - (flag.visible ? flag.width + parent.spacing : 0)
                    text: root.locationText.length > 0 ? root.locationText
                                                       : qsTr("Choose a location")
                    font.pixelSize: uiStyle.fontSizeBody
                    font.weight: Font.DemiBold
                    color: uiStyle.generalBrightLabelColor
                    elide: Text.ElideRight
                }
            }
        }

        Image {
            id: arrow
            anchors.right: parent.right
            anchors.rightMargin: 10
            anchors.verticalCenter: parent.verticalCenter
            source: root.iconPath("chevron-down")
            width: 20
            height: 20
            sourceSize.width: 20
            sourceSize.height: 20
        }

        MouseArea {
            id: locationArea
            anchors.fill: parent
            cursorShape: Qt.PointingHandCursor
            onClicked: root.serverListRequested()
        }

        Keys.onSpacePressed: root.serverListRequested()
        Keys.onReturnPressed: root.serverListRequested()
        Keys.onEnterPressed: root.serverListRequested()
        Accessible.role: Accessible.ComboBox
        Accessible.name: qsTr("Server location") + ": " + root.locationText
        Accessible.onPressAction: root.serverListRequested()
    }

    DashCircle {
        id: outerCircle
        objectName: "outerCircle"
        y: root.circlesTop
        width: root.width - 5
        height: width
        anchors.horizontalCenter: parent.horizontalCenter
        color: uiStyle.connectionPageCirclesColor
    }

    DashCircle {
        id: innerCircle
        objectName: "innerCircle"
        width: 290
        height: 290
        anchors.centerIn: outerCircle
        color: uiStyle.connectionPageCirclesColor
    }

    // The traffic counters, beside the top of the circles.
    Column {
        x: 14
        y: root.circlesTop + 6
        spacing: uiStyle.spacingTiny
        Label {
            textFormat: Text.PlainText
            text: qsTr("Downloaded")
            font.pixelSize: uiStyle.fontSizeCaption
            color: uiStyle.generalGreyLabelColor
            opacity: Number(uiStyle.generalGreyLabelOpacity)
        }
        Label {
            textFormat: Text.PlainText
            objectName: "downloadedValue"
            text: root.info ? root.info.downloaded.readableString : "0"
            font.pixelSize: uiStyle.fontSizeBodyLarge
            font.weight: Font.DemiBold
            color: uiStyle.generalBrightLabelColor
        }
    }
    Column {
        anchors.right: parent.right
        anchors.rightMargin: 14
        y: root.circlesTop + 6
        spacing: uiStyle.spacingTiny
        Label {
            textFormat: Text.PlainText
            anchors.right: parent.right
            text: qsTr("Uploaded")
            font.pixelSize: uiStyle.fontSizeCaption
            color: uiStyle.generalGreyLabelColor
            opacity: Number(uiStyle.generalGreyLabelOpacity)
        }
        Label {
            textFormat: Text.PlainText
            objectName: "uploadedValue"
            anchors.right: parent.right
            text: root.info ? root.info.uploaded.readableString : "0"
            font.pixelSize: uiStyle.fontSizeBodyLarge
            font.weight: Font.DemiBold
            color: uiStyle.generalBrightLabelColor
        }
    }

    VpnButton {
        id: vpnButton
        objectName: "vpnButton"
        anchors.centerIn: outerCircle
        width: 200
        height: 200
        enabled: !root.criticalServiceError
        connectionState: vpnCore.connectionState
        onlineTime: root.info ? root.info.vpnOnlineTime : ""
        onClicked: root.vpnButtonPressed()
    }

    Label {
        textFormat: Text.PlainText
        objectName: "connectionStateLabel"
        anchors.top: vpnButton.bottom
        anchors.topMargin: 8
        anchors.horizontalCenter: parent.horizontalCenter
        readonly property int state: vpnCore.connectionState
        visible: state !== ConnectionState.Connected && state !== ConnectionState.Disconnected
        text: state === ConnectionState.Connecting || state === ConnectionState.Preparing
              ? qsTr("Connecting...")
              : state === ConnectionState.Disconnecting ? qsTr("Disconnecting...")
              : state === ConnectionState.Reconnecting ? qsTr("Reconnecting...") : ""
        font.pixelSize: uiStyle.fontSizeSmall
        color: uiStyle.generalGreyLabelColor
    }

    CurrentIpItem {
        objectName: "currentIpItem"
        anchors.top: outerCircle.bottom
        anchors.topMargin: 10
        anchors.horizontalCenter: parent.horizontalCenter
        width: parent.width - 24
        title: vpnCore.currentIpInfoText
        flagSource: vpnCore.currentLocation.countryFlagSource()
        ip: vpnCore.currentLocation.ip()
    }
}
