// KillSwitchDialog: "Killswitch event" over the window: a warning icon, "Connection to
// Internet is blocked" and an OK button, over a dimmed window. Drawn with the active
// look's controls and the theme's background colour.
// Public: function open(), function close(), `opened` (read-only); signal closed() (the
//   user closed it: OK, Escape or a click beside it).
// Keys: Escape, Enter and Return close it.
import QtQuick 2.15
import AButton 1.0
import ALabel 1.0
import ABrightLabel 1.0

FocusScope {
    id: dialog

    readonly property bool opened: visible
    readonly property bool dark: theme.darkMode !== undefined ? theme.darkMode : theme.darkStyle === true

    signal closed()

    function open() {
        visible = true
        card.forceActiveFocus()
    }
    function close() {
        if (!visible)
            return
        visible = false
        closed()
    }

    anchors.fill: parent
    visible: false
    z: 200

    Rectangle {
        anchors.fill: parent
        color: "black"
        opacity: 0.45
        MouseArea {
            anchors.fill: parent
            onClicked: dialog.close()
        }
    }

    Rectangle {
        id: card
        anchors.centerIn: parent
        width: Math.min(380, dialog.width - 32)
        height: content.implicitHeight + 48
        radius: theme.dialogRadius !== undefined ? theme.dialogRadius : 10
        color: theme.generalBackgroundColor
        border.width: 1
        border.color: dialog.dark ? Qt.rgba(1, 1, 1, 0.15) : Qt.rgba(0, 0, 0, 0.08)
        focus: true
        Accessible.role: Accessible.AlertMessage
        Accessible.name: title.text

        Keys.onEscapePressed: dialog.close()
        Keys.onReturnPressed: dialog.close()
        Keys.onEnterPressed: dialog.close()

        MouseArea { anchors.fill: parent }

        Column {
            id: content
            x: 24
            y: 24
            width: parent.width - 48
            spacing: 14

            Row {
                spacing: theme.spacingMedium
                width: parent.width
                Image {
                    id: icon
                    anchors.verticalCenter: parent.verticalCenter
                    width: 32
                    height: 32
                    sourceSize.width: 32
                    sourceSize.height: 32
                    source: "qrc:/resources/icons/n/" + (dialog.dark ? "darkmode" : "lightmode") + "/warning.png"
                }
                ABrightLabel {
                    id: title
                    anchors.verticalCenter: parent.verticalCenter
                    width: parent.width - icon.width - parent.spacing
                    text: qsTr("Killswitch event")
                    font.pixelSize: theme.fontSizeHeading
                }
            }
            ALabel {
                width: parent.width
                text: qsTr("Connection to Internet is blocked")
            }
            AButton {
                anchors.right: parent.right
                text: qsTr("OK")
                focus: true
                onClicked: dialog.close()
            }
        }
    }
}
