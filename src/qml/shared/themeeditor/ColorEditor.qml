// The colour chooser of the theme editor: hue, saturation, value and opacity sliders and
// a text field for a colour name or "#rrggbb" / "#aarrggbb" value.
import QtQuick 2.15
import QtQuick.Controls 2.15
import QtQuick.Layouts 1.15

Popup {
    id: editor

    // The colour being edited and what it was when the editor opened.
    property color color: "white"
    property string originalText: ""
    property string title: ""

    signal accepted(string colorText)

    modal: true
    focus: true
    padding: 12
    closePolicy: Popup.CloseOnEscape

    function openWith(text, heading) {
        originalText = text
        title = heading
        color = text
        hexField.text = text
        syncSliders()
        open()
        hexField.forceActiveFocus()
        hexField.selectAll()
    }

    function syncSliders() {
        hue.value = Math.max(0, color.hsvHue)
        saturation.value = color.hsvSaturation
        brightness.value = color.hsvValue
        alpha.value = color.a
    }

    function colorText(c) {
        if (c.a >= 0.999)
            return c.toString()
        var hex = Math.round(c.a * 255).toString(16)
        return "#" + (hex.length < 2 ? "0" + hex : hex) + c.toString().substring(1)
    }

    function fromSliders() {
        color = Qt.hsva(hue.value, saturation.value, brightness.value, alpha.value)
        hexField.text = colorText(color)
    }

    function accept() {
        if (!hexField.acceptableInput)
            return
        accepted(hexField.text)
        close()
    }

    background: Rectangle {
        radius: 6
        color: palette.window
        border.width: 1
        border.color: palette.mid
    }

    contentItem: ColumnLayout {
        spacing: theme.spacingSmall

        Label {
            textFormat: Text.PlainText
            text: editor.title
            font.weight: Font.DemiBold
            Layout.maximumWidth: 300
            elide: Text.ElideRight
        }

        Rectangle {
            objectName: "colorSwatch"
            Layout.fillWidth: true
            Layout.preferredHeight: 40
            border.width: 1
            border.color: palette.mid
            // A checker shows through transparent colours.
            Grid {
                anchors.fill: parent
                anchors.margins: 1
                columns: Math.ceil(width / 10)
                clip: true
                Repeater {
                    model: Math.ceil(parent.width / 10) * 4
                    Rectangle {
                        width: 10
                        height: 10
                        color: (index + Math.floor(index / parent.columns)) % 2 ? palette.mid : palette.base
                    }
                }
            }
            Rectangle {
                anchors.fill: parent
                anchors.margins: 1
                color: editor.color
            }
        }

        GridLayout {
            columns: 2
            columnSpacing: 8
            Label { text: qsTr("Hue"); textFormat: Text.PlainText }
            Slider { id: hue; objectName: "hueSlider"; Layout.preferredWidth: 220; from: 0; to: 1; onMoved: editor.fromSliders(); Accessible.name: qsTr("Hue") }
            Label { text: qsTr("Saturation"); textFormat: Text.PlainText }
            Slider { id: saturation; Layout.preferredWidth: 220; from: 0; to: 1; onMoved: editor.fromSliders(); Accessible.name: qsTr("Saturation") }
            Label { text: qsTr("Brightness"); textFormat: Text.PlainText }
            Slider { id: brightness; Layout.preferredWidth: 220; from: 0; to: 1; onMoved: editor.fromSliders(); Accessible.name: qsTr("Brightness") }
            Label { text: qsTr("Opacity"); textFormat: Text.PlainText }
            Slider { id: alpha; Layout.preferredWidth: 220; from: 0; to: 1; onMoved: editor.fromSliders(); Accessible.name: qsTr("Opacity") }
        }

        TextField {
            id: hexField
            objectName: "colorTextField"
            Layout.fillWidth: true
            selectByMouse: true
            // A colour name or #rgb, #rrggbb, #aarrggbb.
            validator: RegularExpressionValidator {
                regularExpression: /^(#([0-9a-fA-F]{3}|[0-9a-fA-F]{6}|[0-9a-fA-F]{8})|[a-zA-Z]+)$/
            }
            color: acceptableInput ? palette.text : theme.errorColor
            onTextEdited: {
                if (acceptableInput) {
                    editor.color = text
                    editor.syncSliders()
                }
            }
            onAccepted: editor.accept()
            Accessible.name: qsTr("Color value")
        }

        RowLayout {
            Layout.alignment: Qt.AlignRight
            Button {
                objectName: "colorCancelButton"
                text: qsTr("Cancel")
                onClicked: editor.close()
            }
            Button {
                objectName: "colorOkButton"
                text: qsTr("OK")
                enabled: hexField.acceptableInput
                highlighted: true
                onClicked: editor.accept()
            }
        }
    }
}
