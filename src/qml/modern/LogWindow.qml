// The log window of the modern look: the program's log lines (logListModel), coloured by
// level, with "Open" (the log folder) and "Autoscroll". Its geometry is kept in the
// settings; without a stored size it opens below the main window. Escape closes it.
import QtQuick 2.15
import QtQuick.Controls 2.15
import QtQuick.Window 2.15
import "n.controls"
import "../shared/Utils.js" as Utils

Window {
    id: window

    property alias autoscroll: autoscrollSwitch.checked
    readonly property var levelColors: [nStyle.primaryBlackColor, nStyle.warningColor,
                                        nStyle.errorColor, nStyle.secondaryTextColor]

    function lineColor(line) {
        var level = Utils.logLevel(line)
        return level >= 0 ? levelColors[level] : levelColors[3]
    }
    function storeGeometry() {
        settings.logWindowPosition = Qt.rect(x, y, width, height)
    }
    function placeWindow() {
        var stored = settings.logWindowPosition
        if (stored.width > 0 && stored.height > 0) {
            x = stored.x
            y = stored.y
            width = Math.max(minimumWidth, Math.min(maximumWidth, stored.width))
            height = Math.max(minimumHeight, Math.min(maximumHeight, stored.height))
            return
        }
        var main = transientParent
        if (main) {
            width = Math.max(minimumWidth, main.width)
            height = minimumHeight
            x = main.x
            y = main.y + main.height
        }
    }

    objectName: "LogWindow"
    title: qsTr("Log")
    minimumWidth: 800
    minimumHeight: 350
    maximumWidth: 1980
    maximumHeight: 1020
    width: 800
    height: 350
    color: nStyle.generalBackgroundColor

    Component.onCompleted: placeWindow()
    Component.onDestruction: storeGeometry()
    onClosing: storeGeometry()

    Shortcut {
        sequence: "Escape"
        onActivated: window.close()
    }

    Rectangle {
        id: toolbar
        width: parent.width
        height: 60
        color: nStyle.generalBackgroundColor

        NButton {
            id: openButton
            objectName: "openButton"
            anchors.left: parent.left
            anchors.leftMargin: 16
            anchors.verticalCenter: parent.verticalCenter
            text: qsTr("Open")
            primary: false
            iconSource: nStyle.iconSource("folder", true)
            accessibleName: qsTr("Open the log folder")
            onClicked: uiUtils.openLogFolder()
            focus: true
        }
        NSwitch {
            id: autoscrollSwitch
            objectName: "autoscrollSwitch"
            anchors.right: parent.right
            anchors.rightMargin: 16
            anchors.verticalCenter: parent.verticalCenter
            width: 300
            text: qsTr("Autoscroll")
            checked: true
            onCheckedChanged: if (checked) logView.positionViewAtEnd()
        }
        Rectangle {
            anchors.bottom: parent.bottom
            width: parent.width
            height: 1
            color: nStyle.borderColor
        }
    }

    ListView {
        id: logView
        objectName: "logView"
        anchors.top: toolbar.bottom
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        anchors.leftMargin: 16
        anchors.rightMargin: 4
        clip: true
        model: logListModel
        boundsBehavior: Flickable.StopAtBounds
        activeFocusOnTab: true
        keyNavigationEnabled: true
        currentIndex: -1
        topMargin: 8
        bottomMargin: 8
        reuseItems: true

        Accessible.role: Accessible.List
        Accessible.name: qsTr("Log")

        delegate: Text {
            width: ListView.view.width - 16
            text: logListModel.get(index)
            color: window.lineColor(text)
            font.family: "DejaVu Sans Mono"
            font.pixelSize: nStyle.fontSizeSmall
            textFormat: Text.PlainText
            wrapMode: Text.WrapAnywhere
            topPadding: 1
            bottomPadding: 1
        }

        Keys.onPressed: {
            if (event.key === Qt.Key_Home) {
                positionViewAtBeginning()
                event.accepted = true
            } else if (event.key === Qt.Key_End) {
                positionViewAtEnd()
                event.accepted = true
            } else if (event.key === Qt.Key_PageDown) {
                contentY = Math.min(contentY + height, Math.max(originY, contentHeight - height + originY))
                event.accepted = true
            } else if (event.key === Qt.Key_PageUp) {
                contentY = Math.max(originY - topMargin, contentY - height)
                event.accepted = true
            }
        }

        Connections {
            target: logListModel
            function onCountChanged() {
                if (window.autoscroll)
                    Qt.callLater(logView.positionViewAtEnd)
            }
        }
        Component.onCompleted: positionViewAtEnd()

        ScrollBar.vertical: ScrollBar {
            policy: ScrollBar.AlwaysOn
        }
    }
}
