// The title bar of a settings section in the classic look.
import QtQuick 2.15
import QtQuick.Controls 2.15

Rectangle {
    id: root

    property alias text: label.text
    property alias font: label.font
    property alias lineVisible: line.visible

    implicitWidth: label.implicitWidth + 24
    implicitHeight: 36
    color: uiStyle.generalSectionColor

    Label {
        id: label
        textFormat: Text.PlainText
        anchors.fill: parent
        anchors.leftMargin: 12
        anchors.rightMargin: 12
        verticalAlignment: Text.AlignVCenter
        elide: Text.ElideRight
        color: uiStyle.settingsPageDefaultLabelColor1
        opacity: Number(uiStyle.generalLabelOpacity)
        font.pixelSize: uiStyle.fontSizeNote
        font.weight: Font.DemiBold
        font.capitalization: Font.AllUppercase
    }

    Rectangle {
        id: line
        anchors.bottom: parent.bottom
        width: parent.width
        height: 1
        color: uiStyle.generalListViewSeparatorColor
    }

    Accessible.role: Accessible.Heading
    Accessible.name: text
}
