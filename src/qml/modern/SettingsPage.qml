// The settings page of the modern look: the title "Settings" with a back button over the
// shared settings content. Going back saves the settings.
import QtQuick 2.15
import QtQuick.Controls 2.15
import "../shared"

Rectangle {
    id: page

    // Wide layout: the two columns side by side.
    property bool wide: false
    readonly property alias backButton: backButton

    signal backClicked()

    color: nStyle.generalBackgroundColor

    readonly property alias settingsItem: content

    function saveData() {
        content.saveData()
    }

    function selectTab(index) {
        content.currentTab = index
    }

    function goBack() {
        saveData()
        backClicked()
    }

    Item {
        id: header
        width: parent.width
        height: 76

        AbstractButton {
            id: backButton
            objectName: "settingsBackButton"
            x: 16
            anchors.verticalCenter: parent.verticalCenter
            width: 44
            height: 44
            hoverEnabled: true
            focusPolicy: Qt.StrongFocus
            Accessible.role: Accessible.Button
            Accessible.name: qsTr("Back")
            Keys.onReturnPressed: clicked()
            Keys.onEnterPressed: clicked()
            onClicked: page.goBack()
            background: Rectangle {
                radius: 12
                color: nStyle.navigationButtonBackgroundColor
                border.width: backButton.visualFocus ? 2 : 1
                border.color: backButton.visualFocus ? nStyle.accentColor : nStyle.borderColor
                opacity: backButton.hovered ? nStyle.opacityHoveredState : 1.0
            }
            contentItem: Item {
                Image {
                    anchors.centerIn: parent
                    source: nStyle.iconSource("arrow-left", true)
                    sourceSize: Qt.size(22, 22)
                }
            }
        }
        Text {
            anchors.left: backButton.right
            anchors.leftMargin: 16
            anchors.right: parent.right
            anchors.rightMargin: 16
            anchors.verticalCenter: parent.verticalCenter
            text: qsTr("Settings")
            color: nStyle.primaryBlackColor
            font.pixelSize: 24
            font.weight: Font.Bold
            elide: Text.ElideRight
        }
    }

    SettingsItem {
        id: content
        objectName: "settingsContent"
        anchors.top: header.bottom
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        wide: page.wide
        margin: 16
    }
}
