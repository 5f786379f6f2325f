// AInputField (modern look): a text field with its title above it (labelled input).
// Public: `title`, `text`, `placeholderText`, `echoMode`, `validator`, `inputMask`,
//   `maximumLength`, `readOnly`, `error`, `field` (the NTextField itself);
//   signals accepted(), editingFinished(), textEdited().
//   Accessible through the field, named by the title.
// Keys: Tab reaches the field.
import QtQuick 2.15

Column {
    id: input

    property alias title: titleLabel.text
    property alias text: textField.text
    property alias placeholderText: textField.placeholderText
    property alias echoMode: textField.echoMode
    property alias validator: textField.validator
    property alias inputMask: textField.inputMask
    property alias maximumLength: textField.maximumLength
    property alias readOnly: textField.readOnly
    property alias error: textField.error
    readonly property alias field: textField

    signal accepted()
    signal editingFinished()
    signal textEdited()

    spacing: 6
    opacity: enabled ? 1.0 : nStyle.opacityDisabledState

    NLabel {
        id: titleLabel
        width: parent.width
        visible: text.length > 0
        font.pixelSize: nStyle.fontSizeNote
        font.weight: Font.Medium
        wrapMode: Text.Wrap
        Accessible.ignored: true
    }
    NTextField {
        id: textField
        width: parent.width
        opacity: 1.0
        accessibleName: titleLabel.text.length > 0 ? titleLabel.text : placeholderText
        onAccepted: input.accepted()
        onEditingFinished: input.editingFinished()
        onTextEdited: input.textEdited()
    }
}
