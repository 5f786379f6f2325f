// The classic server list: a modal panel with a search field and the tabs Recommended,
// All and Recent (keys 1 to 3), one list per tab.
import QtQuick 2.15
import QtQuick.Controls 2.15
import QtQuick.Layouts 1.15

import ATextField 1.0
import ATabButton 1.0

Popup {
    id: panel

    property alias currentTab: tabBar.currentIndex
    property alias searchPhrase: searchField.text
    readonly property var models: [recomendedServersModel, serverListModel, recentServersModel]

    modal: true
    focus: true
    padding: 0
    closePolicy: Popup.CloseOnEscape

    function iconPath(name) {
        return uiStyle.embeddedIconSource(name)
    }

    onOpened: searchField.forceActiveFocus()
    // A search shows the cities of every country, also in a list shown later.
    onSearchPhraseChanged: models[tabBar.currentIndex].expandAll()
    onCurrentTabChanged: {
        if (searchPhrase.length > 0)
            models[currentTab].expandAll()
    }

    background: Rectangle {
        color: uiStyle.generalBackgroundColor
    }

    contentItem: ColumnLayout {
        spacing: 0

        Rectangle {
            Layout.fillWidth: true
            Layout.preferredHeight: 44
            color: uiStyle.generalHeaderBackgroundColor

            Label {
                textFormat: Text.PlainText
                anchors.left: parent.left
                anchors.leftMargin: 16
                anchors.verticalCenter: parent.verticalCenter
                text: qsTr("Serverlist")
                font.pixelSize: uiStyle.fontSizeSubtitle
                font.weight: Font.DemiBold
                color: uiStyle.generalBrightLabelColor
                Accessible.role: Accessible.Heading
                Accessible.name: text
            }
            ToolButton {
                objectName: "closeButton"
                anchors.right: parent.right
                anchors.rightMargin: 6
                anchors.verticalCenter: parent.verticalCenter
                focusPolicy: Qt.StrongFocus
                icon.source: panel.iconPath("close")
                icon.color: uiStyle.generalDefaultLabelColor
                icon.width: 20
                icon.height: 20
                background: Rectangle {
                    radius: 4
                    color: parent.down ? uiStyle.generalListViewItemActiveColor : "transparent"
                    border.width: parent.visualFocus ? 2 : 0
                    border.color: uiStyle.generalTabSelectedColor
                }
                onClicked: panel.close()
                Accessible.name: qsTr("Close")
            }
        }

        ATextField {
            id: searchField
            objectName: "searchField"
            Layout.fillWidth: true
            Layout.margins: 10
            placeholderText: qsTr("Search location")
            // Digits typed into an empty field choose the tab instead.
            Keys.onPressed: {
                if (text.length === 0 && event.text >= "1" && event.text <= "3"
                        && event.modifiers === Qt.NoModifier) {
                    tabBar.currentIndex = Number(event.text) - 1
                    event.accepted = true
                }
            }
        }

        TabBar {
            id: tabBar
            objectName: "tabBar"
            Layout.fillWidth: true
            background: Rectangle { color: uiStyle.generalTabBackgroundColor }
            ATabButton { text: qsTr("Recommended"); font.pixelSize: uiStyle.fontSizeNote }
            ATabButton { text: qsTr("All"); font.pixelSize: uiStyle.fontSizeNote }
            ATabButton { text: qsTr("Recent"); font.pixelSize: uiStyle.fontSizeNote }
        }

        StackLayout {
            Layout.fillWidth: true
            Layout.fillHeight: true
            currentIndex: tabBar.currentIndex

            Repeater {
                model: panel.models

                Item {
                    id: page
                    readonly property var serverModel: modelData

                    ListView {
                        id: list
                        objectName: "serverList" + index
                        anchors.fill: parent
                        clip: true
                        visible: page.serverModel.isEmpty
                        model: page.serverModel
                        boundsBehavior: Flickable.StopAtBounds
                        keyNavigationEnabled: true
                        currentIndex: -1
                        ScrollBar.vertical: ScrollBar {
                            width: uiStyle.scrollBarWidth + 4
                            policy: ScrollBar.AsNeeded
                        }

                        delegate: ServerListRow {
                            width: list.width
                            listModel: page.serverModel
                            rowIndex: index
                            serverId: Id
                            favorite: Favorite
                            serviceHeader: ServiceHeader
                            searchPhrase: panel.searchPhrase
                            current: ListView.isCurrentItem
                            onChosen: {
                                list.currentIndex = index
                                page.serverModel.updateCurrentServer(serverId)
                                panel.close()
                            }
                        }
                    }

                    Label {
                        textFormat: Text.PlainText
                        anchors.centerIn: parent
                        visible: !page.serverModel.isEmpty
                        text: qsTr("No items to display")
                        font.pixelSize: uiStyle.fontSizeBody
                        color: uiStyle.generalGreyLabelColor
                    }
                }
            }
        }
    }

    Shortcut { sequence: "1"; enabled: panel.opened && searchField.text.length === 0; onActivated: tabBar.currentIndex = 0 }
    Shortcut { sequence: "2"; enabled: panel.opened && searchField.text.length === 0; onActivated: tabBar.currentIndex = 1 }
    Shortcut { sequence: "3"; enabled: panel.opened && searchField.text.length === 0; onActivated: tabBar.currentIndex = 2 }
}
