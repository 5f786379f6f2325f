// One property in the theme editor: its label and the editor of its data type (switch,
// spin box showing the value times 100, image chooser, one or two colour choosers).
import QtQuick 2.15
import QtQuick.Controls 2.15
import QtQuick.Layouts 1.15

Rectangle {
    id: row

    property string propertyId: ""
    property string propertyData: ""
    property string dataType: ""
    property string toolTip: ""
    property bool editable: true
    // The colour editor and the image file dialog shared by all rows.
    property var colorEditor: null
    property var imageDialog: null

    readonly property bool twoColors: dataType === "Color" && theme.dataContainsMultipleColors(propertyData)

    // Stores new data through the property model (which passes it on to the theme).
    signal edited(string id, var data)

    function colorAt(index) {
        return theme.extractColorFromData(propertyData, index)
    }

    function setColor(index, text) {
        var data = twoColors ? theme.replaceColorInData(propertyData, text, index) : text
        if (data.length > 0)
            edited(propertyId, data)
    }

    function editColor(index) {
        var heading = toolTip + (twoColors ? (index === 0 ? " (" + qsTr("light") + ")"
                                                          : " (" + qsTr("dark") + ")") : "")
        colorEditor.accepted.disconnect(colorEditor.currentHandler)
        colorEditor.currentHandler = function(text) { row.setColor(index, text) }
        colorEditor.accepted.connect(colorEditor.currentHandler)
        colorEditor.openWith(colorAt(index), heading)
    }

    // The picture of an image value: a picture name of the modern look resolves like the
    // look's own pictures, anything else relative to the theme file's folder.
    function imageSource(data) {
        if (data.length === 0)
            return ""
        var named = typeof nStyle !== "undefined" && data.indexOf("qrc:") !== 0
                    && data.indexOf("file:") !== 0 && data.indexOf("/") !== 0
        return named ? nStyle.iconSource(data, false) : theme.updateResourceProperty(data)
    }

    function chooseImage() {
        imageDialog.currentHandler = function(url) { row.edited(row.propertyId, url.toString()) }
        imageDialog.open()
    }

    implicitHeight: Math.max(44, layout.implicitHeight + 12)
    color: "transparent"

    RowLayout {
        id: layout
        anchors.fill: parent
        anchors.leftMargin: 10
        anchors.rightMargin: 10
        spacing: theme.spacingSmall
        enabled: row.editable

        Label {
            textFormat: Text.PlainText
            Layout.fillWidth: true
            text: row.toolTip
            wrapMode: Text.WordWrap
            ToolTip.visible: labelArea.containsMouse && row.propertyId !== row.toolTip
            ToolTip.text: row.propertyId
            MouseArea {
                id: labelArea
                anchors.fill: parent
                hoverEnabled: true
                acceptedButtons: Qt.NoButton
            }
        }

        Switch {
            objectName: "boolEditor"
            visible: row.dataType === "Bool"
            checked: row.propertyData === "true"
            onToggled: row.edited(row.propertyId, checked)
            Accessible.name: row.toolTip
        }

        SpinBox {
            objectName: "floatEditor"
            visible: row.dataType === "Float"
            from: 0
            to: 100
            editable: true
            value: Math.round(Number(row.propertyData) * 100)
            onValueModified: row.edited(row.propertyId, String(value / 100))
            Accessible.name: row.toolTip
        }

        Image {
            visible: row.dataType === "Image" && source.toString().length > 0
            Layout.preferredWidth: 120
            Layout.preferredHeight: 32
            fillMode: Image.PreserveAspectFit
            source: row.dataType === "Image" ? row.imageSource(row.propertyData) : ""
            asynchronous: true
        }
        Button {
            objectName: "imageEditor"
            visible: row.dataType === "Image"
            text: qsTr("Choose...")
            onClicked: row.chooseImage()
            Accessible.name: row.toolTip + ": " + text
        }

        Repeater {
            model: row.dataType === "Color" ? (row.twoColors ? 2 : 1) : 0

            Button {
                objectName: "colorEditor" + index
                Layout.preferredWidth: 54
                Layout.preferredHeight: 30
                padding: 3
                contentItem: Rectangle {
                    color: row.colorAt(index)
                    border.width: 1
                    border.color: palette.mid
                }
                ToolTip.visible: hovered
                ToolTip.text: row.colorAt(index)
                onClicked: row.editColor(index)
                Accessible.name: row.toolTip + (row.twoColors ? (index === 0 ? " " + qsTr("light")
                                                                             : " " + qsTr("dark"))
                                                              : "")
            }
        }
    }

    Rectangle {
        anchors.bottom: parent.bottom
        width: parent.width
        height: 1
        color: palette.mid
        opacity: 0.4
    }
}
