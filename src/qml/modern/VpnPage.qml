// The VPN page of the modern look: connection time, the chosen location, traffic in both
// directions, the current public address and the connect button.
import QtQuick 2.15
import QtQuick.Controls 2.15
import ConnectionState 1.0

Rectangle {
    id: page

    // Slim layout: the location's arrow opens the server list.
    property bool slim: true
    // The privileged service is missing: the button is disabled and a message shown.
    property bool criticalServiceError: false
    property string locationText: serverListModel.locationText
    property string locationImageSource: serverListModel.locationImageSource
    readonly property int connectionState: vpnCore.connectionState
    readonly property alias connectButton: connectButton
    readonly property alias locationItem: locationItem

    signal connectClicked()
    signal serverListRequested()

    // Set once the page has been on screen: its background picture is decoded only then, not
    // while the page waits hidden behind the splash and login pages.
    property bool shownOnce: false
    onVisibleChanged: if (visible) shownOnce = true
    Component.onCompleted: if (visible) shownOnce = true

    color: nStyle.generalBackgroundColor

    // The unit of a byte count: bytes ("B") while nothing has been counted.
    function unitOf(speedInfo) {
        if (speedInfo && speedInfo.dimension !== "")
            return speedInfo.dimension
        return qsTranslate("QObject", "B")
    }

    function stateText(state) {
        switch (state) {
        case ConnectionState.Disconnected: return qsTr("You are not protected")
        case ConnectionState.Preparing: return qsTr("Preparing...")
        case ConnectionState.Connecting: return qsTr("Connecting...")
        case ConnectionState.Connected: return qsTr("Your connection is secure")
        case ConnectionState.Disconnecting: return qsTr("Disconnecting...")
        case ConnectionState.Reconnecting: return qsTr("Reconnecting...")
        case ConnectionState.Error: return qsTr("Connection error")
        }
        return ""
    }

    // The choice of a location in any of the three server lists.
    function onServerChosen(model, ip) {
        if (!ip)
            return
        page.locationText = model.locationText
        page.locationImageSource = model.locationImageSource
        vpnCore.setVpnServerIp(ip, model.locationText)
    }
    Connections {
        target: recomendedServersModel
        function onServerIpChanged(ip) { page.onServerChosen(recomendedServersModel, ip) }
    }
    Connections {
        target: serverListModel
        function onServerIpChanged(ip) { page.onServerChosen(serverListModel, ip) }
        function onSearchCountry(countryCode, imageSource) {
            page.locationText = vpnCore.vpnConnectionInfo.bestStringForCountry(countryCode)
            page.locationImageSource = imageSource
            vpnCore.setSearchModeForCountry(countryCode)
        }
    }
    Connections {
        target: recentServersModel
        function onServerIpChanged(ip) { page.onServerChosen(recentServersModel, ip) }
    }

    Image {
        // The brand's background picture, faint, behind the button.
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        height: width * 812 / 540
        source: page.shownOnce ? nStyle.embeddedIconSource("background") : ""
        fillMode: Image.PreserveAspectCrop
        opacity: 0.6
        asynchronous: true
    }

    Column {
        id: header
        anchors.top: parent.top
        anchors.topMargin: 34
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.leftMargin: 24
        anchors.rightMargin: 24
        spacing: nStyle.spacingLarge

        Column {
            width: parent.width
            spacing: nStyle.spacingTiny
            // Read as one: the title and the running time.
            Accessible.role: Accessible.StaticText
            Accessible.name: onlineTimeTitle.text + " " + onlineTime.text
            Text {
                id: onlineTimeTitle
                textFormat: Text.PlainText
                width: parent.width
                horizontalAlignment: Text.AlignHCenter
                text: qsTr("Connection time")
                color: nStyle.secondaryTextColor
                font.pixelSize: nStyle.fontSizeNote
                font.weight: Font.Medium
                elide: Text.ElideRight
            }
            Text {
                id: onlineTime
                textFormat: Text.PlainText
                objectName: "onlineTime"
                width: parent.width
                horizontalAlignment: Text.AlignHCenter
                text: vpnCore.vpnConnectionInfo.vpnOnlineTime || "00:00:00"
                color: nStyle.primaryBlackColor
                font.pixelSize: nStyle.fontSizeHero
                font.weight: Font.DemiBold
            }
        }

        VpnLocationItem {
            id: locationItem
            width: parent.width
            text: page.locationText
            imageSource: page.locationImageSource
            arrowVisible: page.slim
            onClicked: page.serverListRequested()
        }

        Row {
            width: parent.width
            spacing: nStyle.spacingMedium
            VpnTrafficIndicator {
                objectName: "downloadIndicator"
                width: (parent.width - parent.spacing) / 2
                title: qsTr("Download")
                iconName: "arrow-down"
                value: vpnCore.vpnConnectionInfo.downloaded ? vpnCore.vpnConnectionInfo.downloaded.value : "0"
                unit: page.unitOf(vpnCore.vpnConnectionInfo.downloaded)
            }
            VpnTrafficIndicator {
                objectName: "uploadIndicator"
                width: (parent.width - parent.spacing) / 2
                title: qsTr("Upload")
                iconName: "arrow-up"
                value: vpnCore.vpnConnectionInfo.uploaded ? vpnCore.vpnConnectionInfo.uploaded.value : "0"
                unit: page.unitOf(vpnCore.vpnConnectionInfo.uploaded)
            }
        }

        VpnCurrentIpItem {
            width: parent.width
        }
    }

    Item {
        id: buttonArea
        anchors.top: header.bottom
        anchors.bottom: parent.bottom
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottomMargin: 16

        VpnConnectButton {
            id: connectButton
            objectName: "connectButton"
            anchors.centerIn: parent
            anchors.verticalCenterOffset: -stateLabel.height / 2
            width: Math.min(260, buttonArea.height - stateLabel.height - 24)
            height: width
            connectionState: page.connectionState
            enabled: !page.criticalServiceError
            onClicked: page.connectClicked()
        }

        Text {
            id: stateLabel
            textFormat: Text.PlainText
            objectName: "stateLabel"
            anchors.top: connectButton.bottom
            anchors.topMargin: 4
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.leftMargin: 24
            anchors.rightMargin: 24
            horizontalAlignment: Text.AlignHCenter
            text: page.stateText(page.connectionState)
            Accessible.role: Accessible.StaticText
            Accessible.name: text
            color: page.connectionState === ConnectionState.Connected ? nStyle.accentColor
                                                                        : nStyle.secondaryTextColor
            font.pixelSize: nStyle.fontSizeBodyLarge
            font.weight: Font.Medium
            elide: Text.ElideRight
        }
    }

    // Shown over the page when the privileged service does not run.
    Rectangle {
        objectName: "criticalServiceErrorBanner"
        visible: page.criticalServiceError
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        anchors.margins: 16
        height: errorText.implicitHeight + 28
        radius: 12
        color: nStyle.errorBackgroundColor
        Row {
            anchors.centerIn: parent
            width: parent.width - 32
            spacing: 10
            Image {
                id: warningIcon
                anchors.verticalCenter: parent.verticalCenter
                source: "qrc:/resources/icons/n/darkmode/warning.png"
                sourceSize: Qt.size(24, 24)
            }
            Text {
                id: errorText
                textFormat: Text.PlainText
                anchors.verticalCenter: parent.verticalCenter
                width: parent.width - warningIcon.width - parent.spacing
                text: qsTr("System service is not running!")
                color: "white"
                font.pixelSize: nStyle.fontSizeBodyLarge
                font.weight: Font.DemiBold
                wrapMode: Text.Wrap
            }
        }
    }
}
