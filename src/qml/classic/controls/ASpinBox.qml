// A number input with step buttons in the classic look.
import QtQuick 2.15
import QtQuick.Controls 2.15

SpinBox {
    id: control

    property string accessibleName: displayText

    implicitHeight: uiStyle.widgetHeight
    font.pixelSize: uiStyle.fontSizeBody
    editable: true
    opacity: enabled ? 1.0 : uiStyle.opacityDisabledState
    focusPolicy: Qt.StrongFocus

    contentItem: TextInput {
        text: control.displayText
        font: control.font
        color: uiStyle.generalDefaultLabelColor
        horizontalAlignment: Qt.AlignHCenter
        verticalAlignment: Qt.AlignVCenter
        readOnly: !control.editable
        validator: control.validator
        inputMethodHints: Qt.ImhFormattedNumbersOnly
        selectByMouse: true
    }

    background: Rectangle {
        implicitWidth: 120
        radius: 3
        color: uiStyle.generalSectionColor
        border.width: control.activeFocus ? 2 : 1
        border.color: control.activeFocus ? uiStyle.generalTabSelectedColor
                                          : uiStyle.generalTextFieldBorderColor
    }

    Accessible.name: accessibleName
}
