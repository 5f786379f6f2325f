// The settings page of the modern look: the title "Settings" with a back button over the
// shared settings content. In the wide layout the two columns move into the two panels
// (General on the left under the title, Advanced on the right). Going back saves the
// settings.
import QtQuick 2.15
import QtQuick.Controls 2.15
import "../shared"

Item {
    id: page

    // Wide layout: two panels, the right one `rightPanelWidth` wide, `gap` apart.
    property bool wide: false
    property int panelRadius: 0
    property int rightPanelWidth: 540
    property int gap: 16
    readonly property alias backButton: backButton
    readonly property alias settingsItem: content

    signal backClicked()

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

    function placeColumns() {
        if (wide && visible)
            content.moveColumnsTo(leftHolder, rightHolder)
        else
            content.restoreColumns()
    }

    onWideChanged: placeColumns()
    onVisibleChanged: placeColumns()
    Component.onCompleted: placeColumns()

    Rectangle {
        id: leftCard
        width: page.wide ? page.width - page.rightPanelWidth - page.gap : page.width
        height: page.height
        radius: page.panelRadius
        color: nStyle.generalBackgroundColor
        border.width: page.wide ? 1 : 0
        border.color: nStyle.borderColor
    }
    Rectangle {
        id: rightCard
        visible: page.wide
        x: page.width - width
        width: page.rightPanelWidth
        height: page.height
        radius: page.panelRadius
        color: nStyle.generalBackgroundColor
        border.width: 1
        border.color: nStyle.borderColor

        Text {
            textFormat: Text.PlainText
            // In line with the sections of the column below.
            x: 32
            width: parent.width - 48
            height: header.height
            verticalAlignment: Text.AlignVCenter
            text: qsTr("Advanced")
            color: nStyle.primaryBlackColor
            font.pixelSize: nStyle.fontSizeLargeTitle
            font.weight: Font.Bold
            elide: Text.ElideRight
        }
        Item {
            id: rightHolder
            anchors.fill: parent
            anchors.topMargin: header.height
            anchors.leftMargin: 16
            anchors.rightMargin: 16
            anchors.bottomMargin: 8
        }
    }

    Item {
        id: header
        width: leftCard.width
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
            textFormat: Text.PlainText
            anchors.left: backButton.right
            anchors.leftMargin: 16
            anchors.right: parent.right
            anchors.rightMargin: 16
            anchors.verticalCenter: parent.verticalCenter
            text: qsTr("Settings")
            color: nStyle.primaryBlackColor
            font.pixelSize: nStyle.fontSizeLargeTitle
            font.weight: Font.Bold
            elide: Text.ElideRight
        }
    }

    Item {
        id: leftHolder
        x: 16
        y: header.height
        width: leftCard.width - 32
        height: page.height - header.height - 8
    }

    SettingsItem {
        id: content
        objectName: "settingsContent"
        anchors.top: header.bottom
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        visible: !page.wide
        wide: page.wide
        margin: 16
    }
}
