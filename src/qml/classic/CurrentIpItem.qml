// The public address of this computer: the title, the country flag and the address.
import QtQuick 2.15
import QtQuick.Controls 2.15

Column {
    id: root

    property string title: ""
    property string flagSource: ""
    property string ip: ""

    spacing: uiStyle.spacingTiny

    Label {
        textFormat: Text.PlainText
        objectName: "currentIpTitle"
        anchors.horizontalCenter: parent.horizontalCenter
        text: root.title
        font.pixelSize: uiStyle.fontSizeSmall
        color: uiStyle.generalGreyLabelColor
        opacity: Number(uiStyle.generalGreyLabelOpacity)
        visible: text.length > 0
    }

    Row {
        anchors.horizontalCenter: parent.horizontalCenter
        spacing: 6
        visible: root.ip.length > 0

        Image {
            anchors.verticalCenter: parent.verticalCenter
            source: root.flagSource
            visible: root.flagSource.length > 0
            sourceSize.width: 21
            sourceSize.height: 16
            width: 21
            height: 16
            fillMode: Image.PreserveAspectFit
        }
        Label {
            textFormat: Text.PlainText
            objectName: "currentIpValue"
            anchors.verticalCenter: parent.verticalCenter
            text: root.ip
            font.pixelSize: uiStyle.fontSizeBody
            font.weight: Font.DemiBold
            color: uiStyle.generalBrightLabelColor
        }
    }

    Accessible.role: Accessible.StaticText
    Accessible.name: root.title + " " + root.ip
}
