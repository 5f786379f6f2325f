// The server list page of the modern look: a search field, the tabs "Recommended", "All"
// and "Recent" (keys 1 to 3) and one list per tab. Choosing a server makes it the model's
// current server; the window then returns to the VPN page in slim mode (serverSelected).
import QtQuick 2.15
import QtQuick.Controls 2.15
import QtQuick.Layouts 1.15

FocusScope {
    id: page

    property bool wideMode: modernUiSettings.wideMode
    property alias currentTab: tabBar.currentIndex
    property alias searchPhrase: searchField.text
    // The back button (slim mode: the page lies over the VPN page).
    property bool backButtonVisible: !wideMode
    readonly property var lists: [recommendedList, allList, recentList]
    readonly property var currentList: lists[tabBar.currentIndex]

    signal serverSelected(string serverId)
    signal backRequested()

    function selectTab(index) {
        var listHadFocus = currentList.activeFocus
        tabBar.currentIndex = index
        if (listHadFocus)
            focusList()
    }
    function focusSearch() {
        searchField.forceActiveFocus()
    }
    function focusList() {
        if (currentList.visible)
            currentList.forceActiveFocus()
        else
            page.forceActiveFocus()
    }
    function choose(listModel, serverId) {
        listModel.updateCurrentServer(serverId)
        page.serverSelected(serverId)
    }

    objectName: "ServerListPage"
    implicitWidth: 540
    implicitHeight: 812

    Shortcut {
        sequence: StandardKey.Find
        enabled: page.visible && page.enabled
        onActivated: page.focusSearch()
    }
    Shortcut {
        sequence: "1"
        enabled: page.visible && page.enabled
        onActivated: page.selectTab(0)
    }
    Shortcut {
        sequence: "2"
        enabled: page.visible && page.enabled
        onActivated: page.selectTab(1)
    }
    Shortcut {
        sequence: "3"
        enabled: page.visible && page.enabled
        onActivated: page.selectTab(2)
    }

    Rectangle {
        anchors.fill: parent
        color: nStyle.generalBackgroundColor
        radius: page.wideMode ? 16 : 0
    }

    ColumnLayout {
        anchors.fill: parent
        anchors.topMargin: 24
        anchors.bottomMargin: page.wideMode ? 16 : 0
        spacing: nStyle.spacingLarge

        RowLayout {
            Layout.fillWidth: true
            Layout.leftMargin: page.backButtonVisible ? 16 : 32
            Layout.rightMargin: 32
            spacing: nStyle.spacingSmall

            Item {
                id: backButton
                visible: page.backButtonVisible
                Layout.preferredWidth: 40
                Layout.preferredHeight: 40
                activeFocusOnTab: visible

                Accessible.role: Accessible.Button
                Accessible.name: qsTr("Back")
                Accessible.onPressAction: page.backRequested()
                Keys.onReturnPressed: page.backRequested()
                Keys.onEnterPressed: page.backRequested()
                Keys.onSpacePressed: page.backRequested()

                Rectangle {
                    anchors.fill: parent
                    radius: width / 2
                    color: backMouse.containsMouse ? nStyle.gray01Color : "transparent"
                    border.width: backButton.activeFocus ? 2 : 0
                    border.color: nStyle.accentColor
                }
                Image {
                    anchors.centerIn: parent
                    width: 24
                    height: 24
                    sourceSize: Qt.size(24, 24)
                    source: nStyle.iconSource("chevron-left", true)
                }
                MouseArea {
                    id: backMouse
                    anchors.fill: parent
                    hoverEnabled: true
                    cursorShape: Qt.PointingHandCursor
                    onClicked: page.backRequested()
                }
            }

            Text {
                textFormat: Text.PlainText
                Layout.fillWidth: true
                text: qsTr("Server list")
                color: nStyle.primaryBlackColor
                font.pixelSize: nStyle.fontSizeLargeTitle
                font.weight: Font.DemiBold
                elide: Text.ElideRight
                Accessible.role: Accessible.Heading
                Accessible.name: text
            }
        }

        TextField {
            id: searchField
            Layout.fillWidth: true
            Layout.leftMargin: 24
            Layout.rightMargin: 24
            Layout.preferredHeight: 44
            leftPadding: 44
            rightPadding: clearButton.visible ? 44 : 16
            placeholderText: qsTr("Search location")
            placeholderTextColor: nStyle.secondaryTextColor
            color: nStyle.primaryBlackColor
            selectionColor: nStyle.selectionColor
            selectedTextColor: "white"
            font.pixelSize: nStyle.fontSizeBodyLarge
            maximumLength: 100
            selectByMouse: true
            Accessible.name: qsTr("Search location")
            Keys.onDownPressed: page.currentList.forceActiveFocus()
            Keys.onEscapePressed: {
                if (text !== "")
                    text = ""
                else
                    event.accepted = false
            }

            background: Rectangle {
                radius: 12
                color: nStyle.searchTextFieldBackgroundColor
                border.width: searchField.activeFocus ? 2 : 1
                border.color: searchField.activeFocus ? nStyle.accentColor : nStyle.borderColor
            }

            Image {
                x: 14
                anchors.verticalCenter: parent.verticalCenter
                width: 20
                height: 20
                sourceSize: Qt.size(20, 20)
                source: nStyle.iconSource("search", true)
                opacity: 0.6
            }

            Item {
                id: clearButton
                anchors.right: parent.right
                anchors.rightMargin: 6
                anchors.verticalCenter: parent.verticalCenter
                width: 32
                height: 32
                visible: searchField.text !== ""
                Accessible.role: Accessible.Button
                Accessible.name: qsTr("Clear search")
                Accessible.onPressAction: searchField.clear()

                Image {
                    anchors.centerIn: parent
                    width: 18
                    height: 18
                    sourceSize: Qt.size(18, 18)
                    source: nStyle.iconSource("close", true)
                    opacity: clearMouse.containsMouse ? 1 : 0.6
                }
                MouseArea {
                    id: clearMouse
                    anchors.fill: parent
                    hoverEnabled: true
                    cursorShape: Qt.PointingHandCursor
                    onClicked: searchField.clear()
                }
            }
        }

        TabBar {
            id: tabBar
            Layout.fillWidth: true
            Layout.leftMargin: 24
            Layout.rightMargin: 24
            Layout.preferredHeight: 44
            spacing: nStyle.spacingXSmall
            padding: 4
            currentIndex: 0

            background: Rectangle {
                radius: 12
                color: nStyle.tabBackgroundColor
            }

            Repeater {
                model: [qsTr("Recommended"), qsTr("All"), qsTr("Recent")]

                TabButton {
                    id: tabButton
                    height: 36
                    text: modelData
                    font.pixelSize: nStyle.fontSizeSubtitle
                    font.weight: checked ? Font.DemiBold : Font.Medium
                    Accessible.name: text
                    Keys.onReturnPressed: tabBar.currentIndex = index
                    Keys.onEnterPressed: tabBar.currentIndex = index

                    contentItem: Text {
                        textFormat: Text.PlainText
                        text: tabButton.text
                        font: tabButton.font
                        color: tabButton.checked ? "white" : nStyle.tabFontColor
                        opacity: tabButton.checked ? 1 : 0.8
                        horizontalAlignment: Text.AlignHCenter
                        verticalAlignment: Text.AlignVCenter
                        elide: Text.ElideRight
                    }
                    background: Rectangle {
                        radius: 9
                        color: tabButton.checked ? nStyle.tabSelectedColor
                                                 : (tabButton.hovered ? Qt.rgba(1, 1, 1, 0.08) : "transparent")
                        border.width: tabButton.visualFocus ? 2 : 0
                        border.color: "white"
                    }
                }
            }
        }

        // The lists hold the keyboard focus when the page is shown, so that 1, 2 and 3 choose
        // the tab; Ctrl+F or a click goes to the search field.
        FocusScope {
            Layout.fillWidth: true
            Layout.fillHeight: true
            focus: true

            ServerListView {
                id: recommendedList
                objectName: "recommendedList"
                anchors.fill: parent
                focus: visible
                visible: tabBar.currentIndex === 0 && modelHasRows
                shown: visible && page.visible
                listModel: recomendedServersModel
                phrase: page.searchPhrase
                onServerActivated: page.choose(listModel, serverId)
                Accessible.name: qsTr("Recommended")
            }
            ServerListView {
                id: allList
                objectName: "allList"
                anchors.fill: parent
                focus: visible
                visible: tabBar.currentIndex === 1 && modelHasRows
                shown: visible && page.visible
                listModel: serverListModel
                phrase: page.searchPhrase
                onServerActivated: page.choose(listModel, serverId)
                Accessible.name: qsTr("All")
            }
            ServerListView {
                id: recentList
                objectName: "recentList"
                anchors.fill: parent
                focus: visible
                visible: tabBar.currentIndex === 2 && modelHasRows
                shown: visible && page.visible
                listModel: recentServersModel
                phrase: page.searchPhrase
                onServerActivated: page.choose(listModel, serverId)
                Accessible.name: qsTr("Recent")
            }

            Column {
                objectName: "emptyText"
                anchors.centerIn: parent
                width: parent.width - 48
                spacing: nStyle.spacingMedium
                visible: page.currentList && (!page.currentList.modelHasRows || page.currentList.count === 0)

                Image {
                    anchors.horizontalCenter: parent.horizontalCenter
                    width: 40
                    height: 40
                    sourceSize: Qt.size(40, 40)
                    source: nStyle.iconSource("world", true)
                    opacity: 0.35
                }
                Text {
                    textFormat: Text.PlainText
                    width: parent.width
                    text: qsTr("No items to display")
                    color: nStyle.secondaryTextColor
                    font.pixelSize: nStyle.fontSizeBodyLarge
                    horizontalAlignment: Text.AlignHCenter
                    wrapMode: Text.Wrap
                }
            }
        }
    }
}
