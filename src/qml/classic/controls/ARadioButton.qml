// A radio button of the classic look.
import QtQuick 2.15
import QtQuick.Controls 2.15

RadioButton {
    id: control

    // A grey note under the text.
    property string note: ""
    property string accessibleName: text

    font.pixelSize: uiStyle.fontSizeBody
    opacity: enabled ? 1.0 : uiStyle.opacityDisabledState
    leftPadding: 0
    spacing: 10
    focusPolicy: Qt.StrongFocus

    indicator: Rectangle {
        implicitWidth: 20
        implicitHeight: 20
        x: control.leftPadding
        y: control.topPadding + (control.availableHeight - height) / 2
        radius: 10
        color: uiStyle.generalRadioButtonBackgroundColor
        border.width: control.visualFocus ? 3 : 2
        border.color: control.checked || control.visualFocus ? uiStyle.generalRadioButtonSelectedColor
                                                             : uiStyle.generalRadioButtonBorderColor

        Rectangle {
            anchors.centerIn: parent
            width: 10
            height: 10
            radius: 5
            visible: control.checked
            color: uiStyle.generalRadioButtonSelectedColor
        }
    }

    contentItem: Column {
        leftPadding: control.indicator.width + control.spacing
        spacing: uiStyle.spacingTiny
        Label {
            textFormat: Text.PlainText
            width: parent.width - parent.leftPadding
            text: control.text
            font: control.font
            color: uiStyle.generalDefaultLabelColor
            wrapMode: Text.WordWrap
        }
        Label {
            textFormat: Text.PlainText
            width: parent.width - parent.leftPadding
            visible: control.note.length > 0
            text: control.note
            font.pixelSize: uiStyle.fontSizeSmall
            color: uiStyle.generalGreyLabelColor
            opacity: Number(uiStyle.generalGreyLabelOpacity)
            wrapMode: Text.WordWrap
        }
    }

    Keys.onReturnPressed: if (!checked) toggle()
    Keys.onEnterPressed: if (!checked) toggle()
    Accessible.name: accessibleName
}
