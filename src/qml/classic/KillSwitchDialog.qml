// Told when the network lock blocks the Internet; closing it switches the lock off.
import QtQuick 2.15
import QtQuick.Controls 2.15

import AButton 1.0
import ALabel 1.0

Popup {
    id: dialog

    modal: true
    focus: true
    closePolicy: Popup.CloseOnEscape
    padding: 16
    anchors.centerIn: Overlay.overlay
    width: Math.min(340, parent ? parent.width - 40 : 340)

    onClosed: vpnCore.disableKillSwitch()

    background: Rectangle {
        radius: 6
        color: uiStyle.generalSectionColor
        border.width: 1
        border.color: uiStyle.generalTextFieldBorderColor
    }

    contentItem: Column {
        spacing: 12

        Row {
            spacing: 10
            Image {
                anchors.verticalCenter: parent.verticalCenter
                source: "qrc:/resources/icons/n/" + (uiStyle.darkStyle ? "darkmode" : "lightmode")
                        + "/warning.png"
                width: 24
                height: 24
                sourceSize.width: 24
                sourceSize.height: 24
            }
            Label {
                anchors.verticalCenter: parent.verticalCenter
                text: qsTr("Killswitch event")
                font.pixelSize: 16
                font.weight: Font.DemiBold
                color: uiStyle.generalBrightLabelColor
                Accessible.role: Accessible.Heading
                Accessible.name: text
            }
        }

        ALabel {
            width: parent.width
            text: qsTr("Connection to Internet is blocked")
        }

        AButton {
            objectName: "killSwitchOkButton"
            anchors.right: parent.right
            text: qsTr("OK")
            focus: true
            onClicked: dialog.close()
        }
    }
}
