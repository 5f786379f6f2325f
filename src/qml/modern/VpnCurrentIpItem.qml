// The current public address on the VPN page: the text of the address check, the flag of
// its country and the address.
import QtQuick 2.15

Rectangle {
    id: ipItem

    readonly property string flagSource: vpnCore.currentLocation ? vpnCore.currentLocation.countryFlagSource() : ""
    readonly property string ip: vpnCore.currentLocation ? vpnCore.currentLocation.ip() : ""

    implicitHeight: 60
    radius: 14
    color: nStyle.menuColor
    Accessible.role: Accessible.StaticText
    // The address and the country its flag shows, as a person reads them.
    Accessible.name: [vpnCore.currentIpInfoText, ipOverride, countryOverride]
                     .filter(function(part) { return part !== "" }).join(" ")

    Connections {
        // The location object stays the same; its contents change.
        target: vpnCore
        function onCurrentLocationChanged() {
            ipItem.flagSourceOverride = vpnCore.currentLocation.countryFlagSource()
            ipItem.ipOverride = vpnCore.currentLocation.ip()
            ipItem.countryOverride = vpnCore.currentLocation.countryName()
        }
    }
    property string flagSourceOverride: flagSource
    property string ipOverride: ip
    property string countryOverride: vpnCore.currentLocation ? vpnCore.currentLocation.countryName() : ""

    Rectangle {
        id: flagFrame
        anchors.left: parent.left
        anchors.leftMargin: 16
        anchors.verticalCenter: parent.verticalCenter
        width: 32
        height: 24
        radius: 4
        color: nStyle.vpnConnectionIpFlagBackgroundColor
        clip: true
        Image {
            anchors.fill: parent
            source: ipItem.flagSourceOverride
            visible: ipItem.flagSourceOverride !== ""
            sourceSize: Qt.size(32, 24)
            fillMode: Image.PreserveAspectCrop
        }
    }
    Column {
        anchors.left: flagFrame.right
        anchors.leftMargin: 14
        anchors.right: shield.left
        anchors.rightMargin: 8
        anchors.verticalCenter: parent.verticalCenter
        spacing: nStyle.spacingTiny
        Text {
            textFormat: Text.PlainText
            objectName: "currentIpInfoText"
            width: parent.width
            text: vpnCore.currentIpInfoText
            color: nStyle.vpnConnectionIpLabelTitleColor
            opacity: 0.75
            font.pixelSize: nStyle.vpnConnectionIpLabelTitleFontSize
            font.weight: Font.Medium
            elide: Text.ElideRight
        }
        Text {
            textFormat: Text.PlainText
            objectName: "currentIp"
            width: parent.width
            text: ipItem.ipOverride || "—"
            color: "white"
            font.pixelSize: nStyle.vpnConnectionIpLabelValueFontSize + 3
            font.weight: Font.DemiBold
            elide: Text.ElideRight
        }
    }
    Image {
        id: shield
        anchors.right: parent.right
        anchors.rightMargin: 16
        anchors.verticalCenter: parent.verticalCenter
        source: vpnCore.vpnConnected ? "qrc:/resources/icons/n/darkmode/shield-check.png"
                                     : "qrc:/resources/icons/n/darkmode/shield.png"
        sourceSize: Qt.size(24, 24)
        opacity: vpnCore.vpnConnected ? 1.0 : 0.5
    }
}
