// The window of both theme editors: the File menu (and, for the modern look, the Edit
// menu), the editor content and a status line with the theme file's name, " * " while
// there are unsaved changes and "[READ-ONLY] " when the file cannot be written.
import QtQuick 2.15
import QtQuick.Controls 2.15
import QtQuick.Dialogs 1.3 as Dialogs
import QtQuick.Layouts 1.15
import QtQuick.Window 2.15

ApplicationWindow {
    id: window

    // The main window, which follows this one when it moves.
    property var mainWindow: null
    property alias initialSection: editorContent.initialSection
    property alias previewComponent: editorContent.previewComponent
    // Whether the Edit menu (colour swaps and copies between light and dark) is offered.
    property bool colorEditMenu: false
    property bool dirty: false
    property bool readOnly: false
    property string fileName: ""
    property string message: ""
    readonly property alias content: editorContent
    readonly property string statusText: (readOnly ? "[READ-ONLY] " : "") + fileName
                                         + (dirty ? " * " : "")

    width: 1100
    height: 700
    minimumWidth: 900
    minimumHeight: 500
    title: qsTr("Theme editor")
    visible: false

    function refreshStatus() {
        fileName = theme.brandingFileName()
        readOnly = theme.configIsReadOnly()
    }

    // Opens a theme file; a file of the other look or of another version is refused.
    function openThemeFile(url) {
        themeSettings.themeditorLastOpenedUrl = url
        themeSettings.saveThemeditorSettings()
        if (theme.load(url)) {
            dirty = false
            message = ""
            refreshStatus()
            return true
        }
        message = qsTr("Cannot open the theme file '%1'").arg(url.toString())
        return false
    }

    function saveThemeFile() {
        if (readOnly)
            return false
        if (theme.save()) {
            dirty = false
            message = ""
            refreshStatus()
            return true
        }
        message = qsTr("Cannot save the theme file '%1'").arg(theme.brandingFileName())
        return false
    }

    function followedByMainWindow() {
        if (mainWindow)
            mainWindow.x = x - mainWindow.width - 10
        if (mainWindow)
            mainWindow.y = y
    }

    Component.onCompleted: {
        if (colorEditMenu)
            menuBar.addMenu(editMenu)
        refreshStatus()
    }
    onXChanged: followedByMainWindow()
    onYChanged: followedByMainWindow()

    menuBar: MenuBar {
        id: menuBar
        Menu {
            title: qsTr("File")
            Action {
                objectName: "openAction"
                text: qsTr("Open")
                shortcut: StandardKey.Open
                onTriggered: openDialog.open()
            }
            Action {
                objectName: "saveAction"
                text: qsTr("Save")
                shortcut: StandardKey.Save
                enabled: !window.readOnly
                onTriggered: window.saveThemeFile()
            }
        }
    }

    Menu {
        id: editMenu
        title: qsTr("Edit")
        enabled: !window.readOnly
        Action {
            text: qsTr("Swap colors")
            onTriggered: { theme.swapColors(); window.dirty = true }
        }
        Action {
            text: qsTr("Copy from Light to Dark")
            onTriggered: { theme.copyFromLightToDark(); window.dirty = true }
        }
        Action {
            text: qsTr("Copy from Dark to Light")
            onTriggered: { theme.copyFromDarkToLight(); window.dirty = true }
        }
    }

    ThemeEditorContent {
        id: editorContent
        anchors.fill: parent
        editable: !window.readOnly
        onEdited: window.dirty = true
    }

    footer: Rectangle {
        implicitHeight: 28
        color: palette.window
        Rectangle { width: parent.width; height: 1; color: palette.mid }
        RowLayout {
            anchors.fill: parent
            anchors.leftMargin: 8
            anchors.rightMargin: 8
            Label {
                textFormat: Text.PlainText
                objectName: "statusLabel"
                Layout.fillWidth: true
                text: window.statusText
                elide: Text.ElideMiddle
                Accessible.role: Accessible.StatusBar
                Accessible.name: text
            }
            Label {
                textFormat: Text.PlainText
                objectName: "messageLabel"
                text: window.message
                color: theme.errorColor
                visible: text.length > 0
                elide: Text.ElideMiddle
                Layout.maximumWidth: window.width / 2
            }
        }
    }

    Dialogs.FileDialog {
        id: openDialog
        title: qsTr("Open a theme file")
        nameFilters: [qsTr("Theme files (*.ini)"), qsTr("All files (*)")]
        folder: themeSettings.themeditorLastOpenedUrl
        selectExisting: true
        onAccepted: window.openThemeFile(fileUrl)
    }
}
