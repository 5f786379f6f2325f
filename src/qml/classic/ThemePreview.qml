// Sample controls of the classic look for the theme editor, those of the chosen section
// first; they repaint as the theme's values change.
import QtQuick 2.15
import QtQuick.Controls 2.15
import QtQuick.Layouts 1.15

import ConnectionState 1.0
import DashCircle 1.0
import ABrightLabel 1.0
import AButton 1.0
import AComboBox 1.0
import AGreyLabel 1.0
import ALabel 1.0
import ARadioButton 1.0
import ASectionHeader 1.0
import ASmallGreyLabel 1.0
import ASwitch 1.0
import ATabButton 1.0
import ATextField 1.0

Rectangle {
    id: preview

    property string section: themeListModel.currentSectionName
    // The VPN button sample shows the connected state after a click.
    property bool vpnConnectedPreview: false
    readonly property alias vpnButton: vpnButtonSample
    readonly property alias sampleButton: sampleButton

    function shows(name) {
        return section === name || section === "General" || section === "App property"
    }

    color: uiStyle.generalBackgroundColor

    Image {
        anchors.fill: parent
        source: uiStyle.generalBackgroundImage.length > 0
                ? theme.updateResourceProperty(uiStyle.generalBackgroundImage) : ""
        visible: source.toString().length > 0
        fillMode: Image.PreserveAspectCrop
    }

    Flickable {
        anchors.fill: parent
        contentHeight: column.implicitHeight + 24
        clip: true
        ScrollBar.vertical: ScrollBar {}

        ColumnLayout {
            id: column
            x: 12
            y: 12
            width: parent.width - 24
            spacing: uiStyle.spacingMedium

            Rectangle {
                Layout.fillWidth: true
                Layout.preferredHeight: 50
                visible: preview.shows("Image")
                color: uiStyle.generalHeaderBackgroundColor
                Image {
                    anchors.fill: parent
                    source: theme.updateResourceProperty(uiStyle.generalLogoFileName)
                    fillMode: Image.PreserveAspectFit
                }
            }

            ASectionHeader {
                Layout.fillWidth: true
                visible: preview.shows("Label")
                text: qsTr("Section")
            }

            ColumnLayout {
                visible: preview.shows("Label")
                ALabel { text: qsTr("Label 1") }
                ABrightLabel { text: qsTr("Label 2") }
                ALabel {
                    text: qsTr("Label 3")
                    color: uiStyle.settingsPageDefaultLabelColor1
                    opacity: Number(uiStyle.generalLabelOpacity)
                }
                AGreyLabel { text: qsTr("Label 4") }
                ASmallGreyLabel { text: qsTr("Label 5") }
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
                background: Rectangle { color: uiStyle.generalTabBackgroundColor }
                ATabButton { text: qsTr("Tab1") }
                ATabButton { text: qsTr("Tab2") }
            }

            ListView {
                Layout.fillWidth: true
                Layout.preferredHeight: 3 * 40
                visible: preview.shows("ListView") && simpleListModel.isEmpty
                interactive: false
                model: simpleListModel
                delegate: Rectangle {
                    width: ListView.view.width
                    height: 40
                    color: index === 0 ? uiStyle.generalListViewItemActiveColor
                                       : uiStyle.generalListViewItemBackgroundColor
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
                        color: uiStyle.generalListViewSeparatorColor
                    }
                }
            }

            Button {
                visible: preview.shows("SettingsButton")
                Layout.fillWidth: true
                text: qsTr("Settings")
                palette.buttonText: down ? uiStyle.connectionPageSettingsButtonTextColorPressed
                                         : uiStyle.connectionPageSettingsButtonTextColor
                background: Rectangle {
                    radius: 4
                    color: parent.down ? uiStyle.connectionPageSettingsButtonBackgroundColorPressed
                                       : uiStyle.connectionPageSettingsButtonBackgroundColor
                    border.width: 1
                    border.color: uiStyle.generalTextFieldBorderColor
                }
            }

            Item {
                Layout.fillWidth: true
                Layout.preferredHeight: 300
                visible: preview.shows("VpnConnectionButton")

                DashCircle {
                    id: outer
                    width: 296
                    height: 296
                    anchors.centerIn: parent
                    color: uiStyle.connectionPageCirclesColor
                }
                DashCircle {
                    width: 250
                    height: 250
                    anchors.centerIn: parent
                    color: uiStyle.connectionPageCirclesColor
                }
                VpnButton {
                    id: vpnButtonSample
                    objectName: "vpnButtonSample"
                    anchors.centerIn: parent
                    width: 200
                    height: 200
                    connectionState: preview.vpnConnectedPreview ? ConnectionState.Connected
                                                                 : ConnectionState.Disconnected
                    onlineTime: "01:23:45"
                    onClicked: preview.vpnConnectedPreview = !preview.vpnConnectedPreview
                }
            }
        }
    }
}
