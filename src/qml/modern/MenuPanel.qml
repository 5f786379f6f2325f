// The menu panel of the modern look: a header with the menu button (icon mode or
// expanded) and the logo, the items with their separators, and "Quit" at the bottom.
import QtQuick 2.15
import QtQuick.Controls 2.15

Rectangle {
    id: menu

    readonly property bool iconMode: modernUiSettings.menuInIconMode
    property bool wide: false
    // Wide layout: the left panel shows the server list (else the settings).
    property bool serverListShown: true
    readonly property int iconModeWidth: 68
    readonly property int expandedWidth: 264
    readonly property alias menuButton: menuButton

    signal serverListClicked()
    signal settingsClicked()
    signal feedbackClicked()
    signal accountClicked()
    signal aboutClicked()
    signal quitClicked()
    // An item was chosen (the slim layout collapses the menu then).
    signal itemChosen()

    width: iconMode ? iconModeWidth : expandedWidth
    color: nStyle.menuColor
    clip: true
    Behavior on width { NumberAnimation { duration: 180; easing.type: Easing.OutCubic } }

    function toggleIconMode() { modernUiSettings.menuInIconMode = !modernUiSettings.menuInIconMode }
    function collapse() { modernUiSettings.menuInIconMode = true }

    component Separator: Rectangle {
        x: 16
        width: menu.width - 32
        height: 1
        color: nStyle.brandTextColor
        opacity: 0.12
    }

    component MenuEntry: AbstractButton {
        id: entry
        property string iconName
        property bool switchable: false
        property bool switchOn: false
        width: menu.width
        height: 52
        hoverEnabled: true
        focusPolicy: Qt.StrongFocus
        Accessible.role: switchable ? Accessible.CheckBox : Accessible.MenuItem
        Accessible.name: text
        Accessible.checkable: switchable
        Accessible.checked: switchOn
        Keys.onReturnPressed: clicked()
        Keys.onEnterPressed: clicked()
        ToolTip.visible: menu.iconMode && hovered
        ToolTip.text: text
        ToolTip.delay: 500

        background: Rectangle {
            x: 8
            width: parent.width - 16
            radius: 10
            color: entry.pressed ? Qt.rgba(1, 1, 1, 0.14)
                                 : (entry.hovered || entry.visualFocus ? Qt.rgba(1, 1, 1, 0.08) : "transparent")
            border.width: entry.visualFocus ? 1 : 0
            border.color: nStyle.brandAccentColor
        }
        contentItem: Item {
            Image {
                id: entryIcon
                x: (menu.iconModeWidth - 24) / 2
                anchors.verticalCenter: parent.verticalCenter
                source: "qrc:/resources/icons/n/darkmode/" + entry.iconName + ".png"
                sourceSize: Qt.size(24, 24)
                opacity: 0.9
            }
            Text {
                textFormat: Text.PlainText
                anchors.left: entryIcon.right
                anchors.leftMargin: 16
                anchors.right: toggle.visible ? toggle.left : parent.right
                anchors.rightMargin: 12
                anchors.verticalCenter: parent.verticalCenter
                text: entry.text
                color: "white"
                opacity: menu.iconMode ? 0 : 1
                font.pixelSize: nStyle.fontSizeBodyLarge
                font.weight: Font.Medium
                elide: Text.ElideRight
            }
            Rectangle {
                id: toggle
                visible: entry.switchable && !menu.iconMode
                anchors.right: parent.right
                anchors.rightMargin: 22
                anchors.verticalCenter: parent.verticalCenter
                width: 40
                height: 22
                radius: 11
                color: entry.switchOn ? nStyle.menuItemSwitchBackgroundColorChecked
                                      : nStyle.menuItemSwitchBackgroundColor
                border.width: 1
                border.color: Qt.rgba(1, 1, 1, 0.2)
                Rectangle {
                    width: 16
                    height: 16
                    radius: 8
                    anchors.verticalCenter: parent.verticalCenter
                    x: entry.switchOn ? parent.width - width - 3 : 3
                    color: entry.switchOn ? "white" : nStyle.menuItemSwitchIndicatorColor
                    Behavior on x { NumberAnimation { duration: 120 } }
                }
            }
            // In icon mode a small dot tells that a switch is on.
            Rectangle {
                visible: entry.switchable && menu.iconMode && entry.switchOn
                x: entryIcon.x + 22
                y: entryIcon.y - 2
                width: 8
                height: 8
                radius: 4
                color: nStyle.brandAccentColor
            }
        }
    }

    Item {
        id: header
        width: parent.width
        height: 76

        AbstractButton {
            id: menuButton
            objectName: "menuButton"
            x: (menu.iconModeWidth - width) / 2
            anchors.verticalCenter: parent.verticalCenter
            width: 44
            height: 44
            hoverEnabled: true
            focusPolicy: Qt.StrongFocus
            Accessible.role: Accessible.Button
            Accessible.name: menu.iconMode ? qsTr("Expand menu") : qsTr("Collapse menu")
            Keys.onReturnPressed: clicked()
            Keys.onEnterPressed: clicked()
            onClicked: menu.toggleIconMode()
            background: Rectangle {
                radius: 12
                color: menuButton.hovered || menuButton.visualFocus ? Qt.rgba(1, 1, 1, 0.1) : "transparent"
                border.width: menuButton.visualFocus ? 1 : 0
                border.color: nStyle.brandAccentColor
            }
            contentItem: Item {
                Image {
                    anchors.centerIn: parent
                    source: "qrc:/resources/icons/n/darkmode/menu.png"
                    sourceSize: Qt.size(24, 24)
                }
            }
        }
        Image {
            anchors.left: menuButton.right
            anchors.leftMargin: 10
            anchors.verticalCenter: parent.verticalCenter
            height: 36
            width: Math.min(implicitWidth * height / Math.max(1, implicitHeight), menu.expandedWidth - x - 16)
            fillMode: Image.PreserveAspectFit
            horizontalAlignment: Image.AlignLeft
            source: "qrc:/resources/icons/n/darkmode/menu-horizontal-logo.png"
            opacity: menu.iconMode ? 0 : 1
            Behavior on opacity { NumberAnimation { duration: 150 } }
        }
    }

    Column {
        id: items
        anchors.top: header.bottom
        anchors.topMargin: 8
        width: parent.width
        spacing: nStyle.spacingXSmall

        MenuEntry {
            objectName: "serverListItem"
            text: qsTr("Server list")
            iconName: "server-list"
            visible: !(menu.wide && menu.serverListShown)
            onClicked: { menu.serverListClicked(); menu.itemChosen() }
        }
        MenuEntry {
            objectName: "settingsItem"
            text: qsTr("Settings")
            iconName: "settings"
            visible: !menu.wide || menu.serverListShown
            onClicked: { menu.settingsClicked(); menu.itemChosen() }
        }
        Separator {}
        MenuEntry {
            objectName: "darkModeItem"
            text: qsTr("Dark mode")
            iconName: modernUiSettings.darkMode ? "moon" : "sun"
            visible: nStyle.supportsDualThemeConfiguration()
            switchable: true
            switchOn: modernUiSettings.darkMode
            onClicked: modernUiSettings.darkMode = !modernUiSettings.darkMode
        }
        MenuEntry {
            objectName: "wideScreenItem"
            text: qsTr("Wide screen")
            iconName: "wide-screen"
            switchable: true
            switchOn: modernUiSettings.wideMode
            onClicked: modernUiSettings.wideMode = !modernUiSettings.wideMode
        }
        Separator {}
        MenuEntry {
            objectName: "feedbackItem"
            text: qsTr("Feedback")
            iconName: "message"
            onClicked: { menu.feedbackClicked(); menu.itemChosen() }
        }
        MenuEntry {
            objectName: "accountItem"
            text: qsTr("Account")
            iconName: "user"
            onClicked: { menu.accountClicked(); menu.itemChosen() }
        }
        MenuEntry {
            objectName: "aboutItem"
            text: qsTr("About")
            iconName: "info"
            onClicked: { menu.aboutClicked(); menu.itemChosen() }
        }
    }

    Column {
        anchors.bottom: parent.bottom
        anchors.bottomMargin: 16
        width: parent.width
        spacing: nStyle.spacingSmall
        Separator {}
        MenuEntry {
            objectName: "quitItem"
            text: qsTr("Quit")
            iconName: "logout"
            onClicked: menu.quitClicked()
        }
    }
}
