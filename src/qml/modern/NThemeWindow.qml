// The theme editor of the modern look (theme-editor mode only): beside the main window,
// it edits the modern theme live, with the Edit menu for the light and dark halves; the
// preview shows the look's controls.
import QtQuick 2.15
import QtQuick.Controls 2.15
import QtQuick.Layouts 1.15

import AButton 1.0
import AComboBox 1.0
import ALabel 1.0
import AGreyLabel 1.0
import ARadioButton 1.0
import ASwitch 1.0
import ATabButton 1.0
import ATextField 1.0

import "../shared/themeeditor"

ThemeEditorWindow {
    id: window
    objectName: "NThemeWindow"

    initialSection: "General"
    colorEditMenu: true

    previewComponent: Component {
        Rectangle {
            id: preview
            objectName: "nThemePreview"

            property string section: themeListModel.currentSectionName
            property bool vpnConnectedPreview: false
            readonly property alias vpnButton: vpnButtonSample
            readonly property alias sampleButton: sampleButton

            function shows(name) {
                return section === name || section === "General"
            }

            color: nStyle.appBackgroundColor

            Image {
                anchors.fill: parent
                source: nStyle.generalBackgroundImage.length > 0
                        ? nStyle.iconSource(nStyle.generalBackgroundImage, false) : ""
                visible: preview.section === "Image" && source.toString().length > 0
                fillMode: Image.PreserveAspectCrop
            }

            Flickable {
                anchors.fill: parent
                contentHeight: column.implicitHeight + 24
                clip: true
                ScrollBar.vertical: ScrollBar {}

                ColumnLayout {
                    id: column
                    x: 16
                    y: 16
                    width: parent.width - 32
                    spacing: 14

                    Rectangle {
                        Layout.fillWidth: true
                        Layout.preferredHeight: labels.implicitHeight + 20
                        visible: preview.shows("Label")
                        radius: 12
                        color: nStyle.generalBackgroundColor
                        border.color: nStyle.borderColor
                        ColumnLayout {
                            id: labels
                            x: 10
                            y: 10
                            ALabel { text: qsTr("Label 1") }
                            AGreyLabel { text: qsTr("Label 4") }
                        }
                    }

                    ATextField {
                        Layout.fillWidth: true
                        visible: preview.shows("General")
                        placeholderText: qsTr("Text field")
                    }

                    AButton {
                        id: sampleButton
                        objectName: "sampleButton"
                        visible: preview.shows("Button")
                        text: qsTr("Button")
                    }

                    AComboBox {
                        Layout.fillWidth: true
                        visible: preview.shows("ComboBox")
                        model: [qsTr("Item %1").arg(1), qsTr("Item %1").arg(2), qsTr("Item %1").arg(3)]
                    }

                    ColumnLayout {
                        visible: preview.shows("RadioButton")
                        ARadioButton { text: qsTr("Radio button 1"); checked: true }
                        ARadioButton { text: qsTr("Radio button 2") }
                    }

                    ASwitch {
                        Layout.fillWidth: true
                        visible: preview.shows("Switch")
                        text: qsTr("Switch")
                        checked: true
                    }

                    TabBar {
                        Layout.fillWidth: true
                        visible: preview.shows("TabButton")
                        background: Rectangle { color: nStyle.tabBackgroundColor }
                        ATabButton { text: qsTr("Tab1") }
                        ATabButton { text: qsTr("Tab2") }
                    }

                    ListView {
                        Layout.fillWidth: true
                        Layout.preferredHeight: 3 * 44
                        visible: preview.shows("ListView") && simpleListModel.isEmpty
                        interactive: false
                        model: simpleListModel
                        delegate: Rectangle {
                            width: ListView.view.width
                            height: 44
                            color: index === 0 ? nStyle.backgroundAccentColor
                                               : nStyle.generalBackgroundColor
                            ALabel {
                                anchors.left: parent.left
                                anchors.leftMargin: 12
                                anchors.verticalCenter: parent.verticalCenter
                                text: ItemData
                            }
                            Rectangle {
                                anchors.bottom: parent.bottom
                                width: parent.width
                                height: 1
                                color: nStyle.borderColor
                            }
                        }
                    }

                    // The connect button: nested circles in the VPN button colours.
                    Item {
                        id: vpnButtonSample
                        objectName: "vpnButtonSample"
                        Layout.alignment: Qt.AlignHCenter
                        Layout.preferredWidth: 220
                        Layout.preferredHeight: 220
                        visible: preview.shows("VpnConnectionButton")
                        activeFocusOnTab: true

                        signal clicked()
                        onClicked: preview.vpnConnectedPreview = !preview.vpnConnectedPreview

                        Rectangle {
                            anchors.fill: parent
                            radius: width / 2
                            color: preview.vpnConnectedPreview ? nStyle.vpnConnectionButtonConnectedStateColor2
                                                               : nStyle.vpnConnectionButtonDisconnectedStateColor2
                            Rectangle {
                                anchors.centerIn: parent
                                width: parent.width - 30
                                height: width
                                radius: width / 2
                                color: preview.vpnConnectedPreview ? nStyle.vpnConnectionButtonConnectedStateColor1
                                                                   : nStyle.vpnConnectionButtonDisconnectedStateColor1
                                Rectangle {
                                    anchors.centerIn: parent
                                    width: parent.width - 40
                                    height: width
                                    radius: width / 2
                                    color: nStyle.vpnConnectionButtonColor3
                                    Column {
                                        anchors.centerIn: parent
                                        spacing: 6
                                        Image {
                                            anchors.horizontalCenter: parent.horizontalCenter
                                            source: nStyle.iconSource("power-vpn", true)
                                            width: 48
                                            height: 48
                                        }
                                        Label {
                                            textFormat: Text.PlainText
                                            anchors.horizontalCenter: parent.horizontalCenter
                                            visible: nStyle.vpnConnectionButtonSwitchOnOffVisible
                                            text: preview.vpnConnectedPreview ? qsTr("Switch OFF")
                                                                              : qsTr("Switch ON")
                                            color: nStyle.primaryBlackColor
                                            font.pixelSize: nStyle.fontSizeBody
                                        }
                                    }
                                }
                            }
                        }
                        MouseArea {
                            anchors.fill: parent
                            cursorShape: Qt.PointingHandCursor
                            onClicked: vpnButtonSample.clicked()
                        }
                        Keys.onSpacePressed: clicked()
                        Keys.onReturnPressed: clicked()
                        Accessible.role: Accessible.Button
                        Accessible.name: preview.vpnConnectedPreview ? qsTr("Switch OFF") : qsTr("Switch ON")
                        Accessible.onPressAction: clicked()
                    }
                }
            }
        }
    }
}
