// One traffic counter of the VPN page: an arrow, a title and the value with its unit.
import QtQuick 2.15

Rectangle {
    id: indicator

    property string title
    property string iconName
    property string value
    property string unit

    implicitHeight: 74
    radius: 14
    color: nStyle.cardColor
    border.width: 1
    border.color: nStyle.borderColor
    Accessible.role: Accessible.StaticText
    Accessible.name: title + " " + value + " " + unit

    Rectangle {
        id: badge
        anchors.left: parent.left
        anchors.leftMargin: 14
        anchors.verticalCenter: parent.verticalCenter
        width: 40
        height: 40
        radius: 20
        color: nStyle.badgeColor
        Image {
            anchors.centerIn: parent
            source: nStyle.iconSource(indicator.iconName, true)
            sourceSize: Qt.size(22, 22)
        }
    }
    Column {
        anchors.left: badge.right
        anchors.leftMargin: 12
        anchors.right: parent.right
        anchors.rightMargin: 12
        anchors.verticalCenter: parent.verticalCenter
        spacing: nStyle.spacingTiny
        Text {
            textFormat: Text.PlainText
            width: parent.width
            text: indicator.title
            color: nStyle.secondaryTextColor
            font.pixelSize: nStyle.vpnConnectionDuLabelTitleFontSize
            font.weight: Font.Medium
            elide: Text.ElideRight
        }
        Row {
            width: parent.width
            spacing: nStyle.spacingXSmall
            Text {
                id: valueText
                textFormat: Text.PlainText
                text: indicator.value
                color: nStyle.primaryBlackColor
                font.pixelSize: nStyle.vpnConnectionDuLabelValueFontSize + 4
                font.weight: Font.DemiBold
            }
            Text {
                textFormat: Text.PlainText
                anchors.baseline: valueText.baseline
                width: parent.width - valueText.width - parent.spacing
                text: indicator.unit
                color: nStyle.secondaryTextColor
                font.pixelSize: nStyle.vpnConnectionDuLabelValueFontSize - 2
                font.weight: Font.Medium
                elide: Text.ElideRight
            }
        }
    }
}
