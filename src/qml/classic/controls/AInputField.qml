// A titled text input of the classic look: the title above, the field below.
import QtQuick 2.15
import QtQuick.Controls 2.15

Column {
    id: root

    property alias title: titleLabel.text
    property alias text: field.text
    property alias placeholderText: field.placeholderText
    property alias echoMode: field.echoMode
    property alias validator: field.validator
    property alias maximumLength: field.maximumLength
    property alias readOnly: field.readOnly
    property alias inputMask: field.inputMask
    property alias error: field.error
    readonly property alias field: field
    property alias acceptableInput: field.acceptableInput

    signal accepted()
    signal editingFinished()
    signal textEdited()

    spacing: uiStyle.spacingXSmall

    ALabel {
        id: titleLabel
        width: root.width
        visible: text.length > 0
        font.pixelSize: uiStyle.fontSizeNote
        color: uiStyle.settingsPageDefaultLabelColor1
        opacity: Number(uiStyle.generalLabelOpacity)
    }

    ATextField {
        id: field
        width: root.width
        onAccepted: root.accepted()
        onEditingFinished: root.editingFinished()
        onTextEdited: root.textEdited()
        accessibleName: titleLabel.text.length > 0 ? titleLabel.text : placeholderText
    }

    function forceActiveFocus() {
        field.forceActiveFocus()
    }
}
