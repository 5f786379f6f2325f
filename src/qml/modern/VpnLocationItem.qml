// The chosen location on the VPN page: its flag and text; in the slim layout an arrow
// that opens the server list.
import QtQuick 2.15
import QtQuick.Controls 2.15

AbstractButton {
    id: item

    property string imageSource
    property bool arrowVisible: true

    implicitHeight: 64
    hoverEnabled: arrowVisible
    enabled: true
    focusPolicy: arrowVisible ? Qt.StrongFocus : Qt.NoFocus
    Accessible.role: arrowVisible ? Accessible.Button : Accessible.StaticText
    Accessible.name: qsTr("Location: %1").arg(text)
    Keys.onReturnPressed: if (arrowVisible) clicked()
    Keys.onEnterPressed: if (arrowVisible) clicked()

    background: Rectangle {
        radius: 14
        color: item.hovered ? nStyle.cardHoveredColor : nStyle.cardColor
        border.width: item.visualFocus ? 2 : 1
        border.color: item.visualFocus ? nStyle.accentColor : nStyle.borderColor
    }

    contentItem: Item {
        Rectangle {
            id: flagFrame
            anchors.left: parent.left
            anchors.leftMargin: 16
            anchors.verticalCenter: parent.verticalCenter
            width: 36
            height: 27
            radius: 4
            color: nStyle.borderColor
            clip: true
            Image {
                anchors.fill: parent
                source: item.imageSource
                visible: item.imageSource !== ""
                sourceSize: Qt.size(36, 27)
                fillMode: Image.PreserveAspectCrop
            }
        }
        Column {
            anchors.left: flagFrame.right
            anchors.leftMargin: 14
            anchors.right: arrow.left
            anchors.rightMargin: 8
            anchors.verticalCenter: parent.verticalCenter
            spacing: nStyle.spacingTiny
            Text {
                textFormat: Text.PlainText
                width: parent.width
                text: qsTr("Location")
                color: nStyle.secondaryTextColor
                font.pixelSize: nStyle.fontSizeSmall
                font.weight: Font.Medium
                elide: Text.ElideRight
            }
            Text {
                textFormat: Text.PlainText
                objectName: "locationText"
                width: parent.width
                text: item.text
                color: nStyle.primaryBlackColor
                font.pixelSize: nStyle.fontSizeSubtitle
                font.weight: Font.DemiBold
                elide: Text.ElideRight
            }
        }
        Image {
            id: arrow
            anchors.right: parent.right
            anchors.rightMargin: 14
            anchors.verticalCenter: parent.verticalCenter
            width: item.arrowVisible ? 24 : 0
            visible: item.arrowVisible
            source: nStyle.iconSource("chevron-right", true)
            sourceSize: Qt.size(24, 24)
        }
    }
}
