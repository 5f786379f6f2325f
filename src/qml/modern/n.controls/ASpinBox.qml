// ASpinBox (modern look): a number field with minus and plus buttons.
// Public: everything of SpinBox (value, from, to, stepSize, editable, textFromValue,
//   valueFromText), `accessibleName`; signal valueModified().
// Keys: Tab reaches it; Up and Down step.
import QtQuick 2.15
import QtQuick.Controls 2.15

SpinBox {
    id: control

    property string accessibleName: ""

    implicitHeight: nStyle.widgetHeight
    implicitWidth: 150
    editable: true
    focusPolicy: Qt.StrongFocus
    font.family: "Inter"
    font.pixelSize: nStyle.fontSizeBody
    leftPadding: 44
    rightPadding: 44
    opacity: enabled ? 1.0 : nStyle.opacityDisabledState
    Accessible.role: Accessible.SpinBox
    Accessible.name: accessibleName

    contentItem: TextInput {
        text: control.displayText
        font: control.font
        color: nStyle.primaryBlackColor
        selectionColor: nStyle.selectionColor
        selectedTextColor: "white"
        horizontalAlignment: Qt.AlignHCenter
        verticalAlignment: Qt.AlignVCenter
        readOnly: !control.editable
        validator: control.validator
        inputMethodHints: Qt.ImhFormattedNumbersOnly
        selectByMouse: true
    }

    down.indicator: Rectangle {
        x: 4
        y: 4
        width: 34
        height: parent.height - 8
        radius: 8
        color: control.down.pressed ? nStyle.backgroundAccentColor : "transparent"
        Text {
            textFormat: Text.PlainText
            anchors.centerIn: parent
            text: "\u2212"
            font.family: "Inter"
            font.pixelSize: nStyle.fontSizeTitle
            color: control.value > control.from ? nStyle.primaryBlackColor : nStyle.gray02Color
        }
    }

    up.indicator: Rectangle {
        x: parent.width - width - 4
        y: 4
        width: 34
        height: parent.height - 8
        radius: 8
        color: control.up.pressed ? nStyle.backgroundAccentColor : "transparent"
        Text {
            textFormat: Text.PlainText
            anchors.centerIn: parent
            text: "+"
            font.family: "Inter"
            font.pixelSize: nStyle.fontSizeTitle
            color: control.value < control.to ? nStyle.primaryBlackColor : nStyle.gray02Color
        }
    }

    background: Rectangle {
        radius: 10
        color: nStyle.searchTextFieldBackgroundColor
        border.width: control.activeFocus ? 2 : 1
        border.color: control.activeFocus ? nStyle.accentColor : nStyle.borderColor
    }
}
