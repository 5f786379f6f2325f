// CriticalMessageWindow: the application-modal window of a failure that ends the program:
// "Critical error, exiting (Click 'Show logs' for details).", the message, and the
// buttons "Show logs" (opens the log folder) and "Close" (ends the program with exit
// code -1, as closing the window does).
// Public: setMessage(text) (called by the application object), `message`.
import QtQuick 2.15
import QtQuick.Window 2.15
import ABrightLabel 1.0
import ALabel 1.0
import AButton 1.0

Window {
    id: window

    property string message: ""
    readonly property bool dark: theme.darkMode !== undefined ? theme.darkMode : theme.darkStyle === true

    function setMessage(text) {
        message = text
    }

    function closeProgram() {
        Qt.exit(-1)
    }

    title: sysInfo.appName()
    modality: Qt.ApplicationModal
    flags: Qt.Dialog
    visible: true
    width: 460
    height: Math.max(200, content.implicitHeight + 56)
    minimumWidth: 360
    minimumHeight: height
    maximumHeight: height
    color: theme.generalBackgroundColor

    onClosing: window.closeProgram()

    Item {
        anchors.fill: parent
        focus: true
        Keys.onEscapePressed: window.closeProgram()

        Column {
            id: content
            x: 28
            y: 28
            width: parent.width - 56
            spacing: 14

            Row {
                width: parent.width
                spacing: theme.spacingMedium
                Image {
                    id: icon
                    width: 32
                    height: 32
                    sourceSize.width: 32
                    sourceSize.height: 32
                    source: "qrc:/resources/icons/n/" + (window.dark ? "darkmode" : "lightmode") + "/warning.png"
                }
                ABrightLabel {
                    width: parent.width - icon.width - parent.spacing
                    anchors.verticalCenter: icon.verticalCenter
                    font.pixelSize: theme.fontSizeSubtitle
                    text: qsTr("Critical error, exiting (Click 'Show logs' for details).")
                }
            }
            ALabel {
                id: messageLabel
                width: parent.width
                visible: window.message.length > 0
                text: window.message
                textFormat: Text.PlainText
            }
            Item { width: 1; height: 4 }
            Row {
                anchors.right: parent.right
                spacing: theme.spacingMedium
                AButton {
                    id: showLogsButton
                    objectName: "showLogsButton"
                    primary: false
                    text: qsTr("Show logs")
                    onClicked: uiUtils.openLogFolder()
                }
                AButton {
                    id: closeButton
                    objectName: "closeButton"
                    text: qsTr("Close")
                    focus: true
                    onClicked: window.closeProgram()
                }
            }
        }
    }
}
