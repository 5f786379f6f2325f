// The round connect button of the classic connection page: a three-colour gradient
// circle with the switch picture, "SWITCH ON" or "SWITCH OFF" and, while connected, the
// connection time.
import QtQuick 2.15
import QtQuick.Controls 2.15

import ConnectionState 1.0

Item {
    id: root

    // The connection state shown (a ConnectionState value).
    property int connectionState: ConnectionState.Disconnected
    // The connection time text shown while connected.
    property string onlineTime: ""
    readonly property bool connected: connectionState === ConnectionState.Connected

    signal clicked()

    implicitWidth: 200
    implicitHeight: 200
    opacity: enabled ? 1.0 : uiStyle.opacityDisabledState
    activeFocusOnTab: true

    Rectangle {
        id: circle
        anchors.fill: parent
        radius: width / 2
        border.width: root.activeFocus ? 3 : 0
        border.color: uiStyle.generalTabSelectedColor
        gradient: Gradient {
            GradientStop {
                position: 0.0
                color: root.connected ? uiStyle.connectionPageVpnConnectedButtonGradientColor1
                                      : uiStyle.connectionPageVpnDisconnectedButtonGradientColor1
            }
            GradientStop {
                position: 0.5
                color: root.connected ? uiStyle.connectionPageVpnConnectedButtonGradientColor2
                                      : uiStyle.connectionPageVpnDisconnectedButtonGradientColor2
            }
            GradientStop {
                position: 1.0
                color: root.connected ? uiStyle.connectionPageVpnConnectedButtonGradientColor3
                                      : uiStyle.connectionPageVpnDisconnectedButtonGradientColor3
            }
        }
        scale: mouseArea.pressed ? 0.97 : 1.0
    }

    Column {
        anchors.centerIn: parent
        spacing: uiStyle.spacingSmall

        // The switch picture: green knob on the left to switch on, red on the right to
        // switch off.
        Rectangle {
            id: switchPicture
            objectName: "switchPicture"
            readonly property color knobColor: root.connected ? uiStyle.errorColor : uiStyle.successColor
            anchors.horizontalCenter: parent.horizontalCenter
            width: 76
            height: 36
            radius: height / 2
            color: uiStyle.connectionPageVpnSwitchBackgroundColor
            border.width: 1
            border.color: Qt.darker(uiStyle.connectionPageVpnSwitchBackgroundColor, 1.15)

            Rectangle {
                width: 28
                height: 28
                radius: 14
                anchors.verticalCenter: parent.verticalCenter
                x: root.connected ? parent.width - width - 4 : 4
                color: switchPicture.knobColor
                Rectangle {
                    anchors.centerIn: parent
                    width: 2
                    height: 10
                    radius: 1
                    color: "white"
                }
            }

            Rectangle {
                width: 8
                height: 8
                radius: 4
                anchors.verticalCenter: parent.verticalCenter
                x: root.connected ? 14 : parent.width - width - 14
                color: "transparent"
                border.width: 2
                border.color: uiStyle.connectionPageVpnSwitchLabelColor
            }
        }

        Label {
            id: switchLabel
            textFormat: Text.PlainText
            objectName: "switchLabel"
            anchors.horizontalCenter: parent.horizontalCenter
            text: root.connected ? qsTr("SWITCH OFF") : qsTr("SWITCH ON")
            font.pixelSize: uiStyle.fontSizeBodyLarge
            font.weight: Font.Bold
            // The theme's switch label colour is meant for the switch picture; over the
            // gradient the text takes the label colour of the look, so that it stays readable.
            color: root.connected ? uiStyle.connectionPageVpnDurationLabelColor
                                  : uiStyle.generalDefaultLabelColor
        }

        Rectangle {
            id: durationBox
            objectName: "durationBox"
            anchors.horizontalCenter: parent.horizontalCenter
            visible: root.connected
            width: durationColumn.implicitWidth + 24
            height: durationColumn.implicitHeight + 10
            radius: 6
            color: uiStyle.connectionPageVpnDurationBackgroundColor

            Column {
                id: durationColumn
                anchors.centerIn: parent
                Label {
                    textFormat: Text.PlainText
                    anchors.horizontalCenter: parent.horizontalCenter
                    text: qsTr("DURATION")
                    font.pixelSize: uiStyle.fontSizeTiny
                    font.weight: Font.DemiBold
                    color: uiStyle.connectionPageVpnDurationLabelColor
                }
                Label {
                    textFormat: Text.PlainText
                    objectName: "durationValue"
                    anchors.horizontalCenter: parent.horizontalCenter
                    text: root.onlineTime
                    font.pixelSize: uiStyle.fontSizeBodyLarge
                    font.weight: Font.DemiBold
                    color: uiStyle.connectionPageVpnTimerLabelColor
                }
            }
        }
    }

    MouseArea {
        id: mouseArea
        anchors.fill: parent
        cursorShape: Qt.PointingHandCursor
        // Only the round part reacts.
        onClicked: {
            var dx = mouse.x - width / 2
            var dy = mouse.y - height / 2
            if (dx * dx + dy * dy <= width * width / 4)
                root.clicked()
        }
    }

    Keys.onSpacePressed: clicked()
    Keys.onReturnPressed: clicked()
    Keys.onEnterPressed: clicked()

    Accessible.role: Accessible.Button
    Accessible.name: switchLabel.text
    Accessible.onPressAction: clicked()
}
