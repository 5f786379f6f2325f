// NewVersionNotificationWindow: the application-modal question "New version found. Do
// you want to update to version %1?" with "Skip" (closes) and "Update" (closes and
// starts the update). Escape skips; Enter and Return update.
// Public: setVersion(text) (called by the application object), `version`, skip(), update().
import QtQuick 2.15
import QtQuick.Window 2.15
import ABrightLabel 1.0
import AButton 1.0

Window {
    id: window

    property string version: ""
    readonly property bool dark: theme.darkMode !== undefined ? theme.darkMode : theme.darkStyle === true

    function setVersion(text) {
        version = text
    }
    function skip() {
        window.close()
    }
    function update() {
        window.close()
        qmlApp.startUpdateProcess()
    }

    title: sysInfo.appName()
    modality: Qt.ApplicationModal
    flags: Qt.Dialog
    visible: true
    width: 440
    height: content.implicitHeight + 56
    minimumWidth: 360
    minimumHeight: height
    maximumHeight: height
    color: theme.generalBackgroundColor

    Item {
        anchors.fill: parent
        focus: true
        Keys.onEscapePressed: window.skip()
        Keys.onReturnPressed: window.update()
        Keys.onEnterPressed: window.update()

        Column {
            id: content
            x: 28
            y: 28
            width: parent.width - 56
            spacing: 22

            Row {
                width: parent.width
                spacing: theme.spacingMedium
                Image {
                    id: icon
                    width: 32
                    height: 32
                    sourceSize.width: 32
                    sourceSize.height: 32
                    source: "qrc:/resources/icons/n/" + (window.dark ? "darkmode" : "lightmode") + "/download.png"
                }
                ABrightLabel {
                    width: parent.width - icon.width - parent.spacing
                    anchors.verticalCenter: icon.verticalCenter
                    font.pixelSize: theme.fontSizeBodyLarge
                    text: qsTr("New version found.\nDo you want to update to version %1?").arg(window.version)
                }
            }
            Row {
                anchors.right: parent.right
                spacing: theme.spacingMedium
                AButton {
                    id: skipButton
                    objectName: "skipButton"
                    primary: false
                    text: qsTr("Skip")
                    onClicked: window.skip()
                }
                AButton {
                    id: updateButton
                    objectName: "updateButton"
                    text: qsTr("Update")
                    onClicked: window.update()
                }
            }
        }
    }
}
