// The body of both theme editors: the section list, the properties of the chosen section
// and a preview of sample controls for that section.
import QtQuick 2.15
import QtQuick.Controls 2.15
import QtQuick.Dialogs 1.3 as Dialogs
import QtQuick.Layouts 1.15

Item {
    id: content

    // The section chosen at start.
    property string initialSection: "General"
    // False while the theme file is read-only.
    property bool editable: true
    // The preview of the chosen section (an item, resized to its panel).
    property alias previewComponent: previewLoader.sourceComponent
    readonly property alias preview: previewLoader.item
    readonly property alias sectionList: sectionList
    readonly property alias propertyList: propertyList
    readonly property alias colorEditor: colorEditorPopup

    // An edit has been made (the window counts it as an unsaved change).
    signal edited()

    function selectSection(name) {
        themeListModel.currentSectionName = name
    }

    function editProperty(id, data) {
        if (!editable)
            return
        themeListModel.updateCurrentThemeProperty(id, data)
        edited()
    }

    Component.onCompleted: selectSection(initialSection)

    RowLayout {
        anchors.fill: parent
        spacing: 0

        ListView {
            id: sectionList
            objectName: "sectionList"
            Layout.preferredWidth: 170
            Layout.fillHeight: true
            clip: true
            visible: themeSectionListModel.isEmpty
            model: themeSectionListModel
            keyNavigationEnabled: true
            focus: true
            activeFocusOnTab: true
            currentIndex: -1
            ScrollBar.vertical: ScrollBar {}

            delegate: ItemDelegate {
                width: sectionList.width
                text: ThemeSectionId
                highlighted: themeListModel.currentSectionName === ThemeSectionId
                onClicked: {
                    sectionList.currentIndex = index
                    content.selectSection(ThemeSectionId)
                }
                Accessible.name: text
            }

            onCurrentIndexChanged: {
                if (currentIndex >= 0 && currentItem && currentItem.text !== themeListModel.currentSectionName)
                    content.selectSection(currentItem.text)
            }
            Keys.onReturnPressed: if (currentItem) content.selectSection(currentItem.text)
        }

        Rectangle { Layout.fillHeight: true; width: 1; color: palette.mid }

        ListView {
            id: propertyList
            objectName: "propertyList"
            Layout.preferredWidth: 430
            Layout.fillHeight: true
            clip: true
            visible: themeListModel.isEmpty
            model: themeListModel
            activeFocusOnTab: true
            ScrollBar.vertical: ScrollBar { policy: ScrollBar.AsNeeded }

            delegate: ThemePropertyRow {
                width: propertyList.width
                visible: Visible
                height: Visible ? implicitHeight : 0
                propertyId: ThemePropertyId
                propertyData: ThemePropertyData
                dataType: ThemePropertyDataTypeString
                toolTip: ThemePropertyToolTip
                editable: content.editable
                colorEditor: colorEditorPopup
                imageDialog: imageFileDialog
                onEdited: content.editProperty(id, data)
            }
        }

        Rectangle { Layout.fillHeight: true; width: 1; color: palette.mid }

        Item {
            Layout.fillWidth: true
            Layout.fillHeight: true
            clip: true

            Loader {
                id: previewLoader
                objectName: "previewLoader"
                anchors.fill: parent
            }
        }
    }

    ColorEditor {
        id: colorEditorPopup
        objectName: "colorEditorPopup"
        // The function the current row connected to accepted().
        property var currentHandler: function() {}
        x: (content.width - width) / 2
        y: (content.height - height) / 2
    }

    Dialogs.FileDialog {
        id: imageFileDialog
        property var currentHandler: function() {}
        title: qsTr("Choose an image")
        nameFilters: [qsTr("Images (*.png *.jpg *.jpeg *.svg)"), qsTr("All files (*)")]
        folder: themeSettings.themeditorLastOpenedUrl
        onAccepted: currentHandler(fileUrl)
    }
}
