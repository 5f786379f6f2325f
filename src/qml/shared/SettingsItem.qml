// SettingsItem: the settings content both looks show: a tab bar "General" / "Advanced"
// with one column per tab (slim layout), or both columns side by side (wide layout).
// The modern look's wide mode can move the two columns into its two panels.
// Public: `wide` (false: tab bar and one column; true: both columns side by side),
//   `authenticationVisible` (the classic look's Authentication section; default: shown
//   only when there is no modern theme), `margin` (outer margin, default the theme's page
//   spacing), `currentTab` (0 General, 1 Advanced), `generalColumn`, `advancedColumn`,
//   `columnsMoved` (read-only); functions saveData() (both columns, then the settings
//   file), loadData(), moveColumnsTo(leftPanel, rightPanel), restoreColumns() (saves
//   first).
// Keys: Tab moves through the tab bar and the controls of the visible columns.
import QtQuick 2.15
import QtQuick.Controls 2.15
import ATabButton 1.0

FocusScope {
    id: item

    property bool wide: false
    property bool authenticationVisible: typeof nStyle === "undefined"
    property int margin: theme.pageSpacing !== undefined ? theme.pageSpacing : 20
    property alias currentTab: tabBar.currentIndex
    readonly property alias generalColumn: generalColumn
    readonly property alias advancedColumn: advancedColumn
    readonly property bool columnsMoved: generalView.parent !== generalHolder

    function saveData() {
        generalColumn.saveData()
        advancedColumn.saveData()
        settings.saveGeneralSettings()
    }

    function loadData() {
        generalColumn.loadData()
        advancedColumn.loadData()
    }

    // Shows the "General" column in `leftPanel` and the "Advanced" one in `rightPanel`.
    function moveColumnsTo(leftPanel, rightPanel) {
        generalView.parent = leftPanel
        advancedView.parent = rightPanel
    }

    // Brings the columns back from the panels, saving them first.
    function restoreColumns() {
        if (!columnsMoved)
            return
        saveData()
        generalView.parent = generalHolder
        advancedView.parent = advancedHolder
    }

    implicitWidth: 540
    implicitHeight: 700
    Accessible.role: Accessible.Pane
    Accessible.name: qsTr("Settings")

    TabBar {
        id: tabBar
        x: item.margin
        y: 4
        width: parent.width - 2 * item.margin
        visible: !item.wide
        height: visible ? implicitHeight : 0
        padding: 4
        spacing: theme.spacingXSmall
        focusPolicy: Qt.StrongFocus
        Accessible.role: Accessible.PageTabList
        Accessible.name: qsTr("Settings sections")
        Keys.onLeftPressed: currentIndex = 0
        Keys.onRightPressed: currentIndex = 1

        background: Rectangle {
            radius: 14
            color: theme.tabBackgroundColor === undefined ? theme.generalTabBackgroundColor
                   : theme.tabBackgroundColor === "transparent" ? theme.tabNonSelectedColor
                                                                 : theme.tabBackgroundColor
        }

        ATabButton { text: qsTr("General") }
        ATabButton { text: qsTr("Advanced") }
    }

    Item {
        id: columns
        anchors.top: tabBar.bottom
        anchors.topMargin: item.wide ? 0 : 12
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom

        Item {
            id: generalHolder
            width: item.wide ? parent.width / 2 : parent.width
            height: parent.height
            visible: item.wide || tabBar.currentIndex === 0
        }
        Item {
            id: advancedHolder
            x: item.wide ? parent.width / 2 : 0
            width: item.wide ? parent.width / 2 : parent.width
            height: parent.height
            visible: item.wide || tabBar.currentIndex === 1
        }
        VerticalSeparator {
            visible: item.wide && !item.columnsMoved
            x: parent.width / 2
            y: 16
            height: parent.height - 32
        }
    }

    SettingsColumnView {
        id: generalView
        parent: generalHolder
        margin: item.margin
        GeneralSettingsColumn {
            id: generalColumn
            authenticationVisible: item.authenticationVisible
        }
    }

    SettingsColumnView {
        id: advancedView
        parent: advancedHolder
        margin: item.margin
        AdvancedSettingsColumn {
            id: advancedColumn
        }
    }
}
