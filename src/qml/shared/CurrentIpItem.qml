// CurrentIpItem: the public address and where it is: a small title (the VPN core's
// current-IP text), the flag of the current location and its address.
// Public: `titleColor`, `titleFontSize` (12), `valueFontSize` (13) — the modern look
//   passes its nStyle values; `horizontalCenter` (true: centred in the item's width).
import QtQuick 2.15
import ASmallGreyLabel 1.0
import ABrightLabel 1.0

Column {
    id: item

    property color titleColor: theme.greyLabelColor !== undefined ? theme.greyLabelColor : "#5a6677"
    property int titleFontSize: 12
    property int valueFontSize: 13
    readonly property var location: vpnCore.currentLocation

    spacing: 4
    Accessible.role: Accessible.StaticText
    Accessible.name: title.text + " " + address.text

    ASmallGreyLabel {
        id: title
        anchors.horizontalCenter: parent.horizontalCenter
        text: vpnCore.currentIpInfoText
        color: item.titleColor
        font.pixelSize: item.titleFontSize
        Accessible.ignored: true
    }
    Row {
        anchors.horizontalCenter: parent.horizontalCenter
        spacing: 8
        FlagItem {
            anchors.verticalCenter: parent.verticalCenter
            visible: item.location !== null && item.location !== undefined
            source: visible ? item.location.countryFlagSource() : ""
        }
        ABrightLabel {
            id: address
            anchors.verticalCenter: parent.verticalCenter
            text: item.location ? item.location.ip() : ""
            font.pixelSize: item.valueFontSize
            Accessible.ignored: true
        }
    }
}
