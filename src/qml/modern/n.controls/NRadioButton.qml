// NRadioButton: a radio button with its text and an optional grey note below it.
// Public: text, `note` (second line in grey, wraps; empty hides it), checked, enabled,
//   ButtonGroup.group, `accessibleName` (defaults to the text); signals toggled(), clicked().
// Keys: Tab reaches it; Space, Enter and Return check it.
import QtQuick 2.15
import QtQuick.Controls 2.15

RadioButton {
    id: control

    property string note: ""
    property string accessibleName: text

    spacing: nStyle.spacingMedium
    padding: 4
    topPadding: 6
    bottomPadding: 6
    focusPolicy: Qt.StrongFocus
    hoverEnabled: true
    font.family: "Inter"
    font.pixelSize: nStyle.fontSizeBody
    opacity: enabled ? 1.0 : nStyle.opacityDisabledState

    Accessible.role: Accessible.RadioButton
    Accessible.name: accessibleName
    Accessible.description: note
    Keys.onReturnPressed: if (!control.checked) { control.toggle(); control.toggled(); }
    Keys.onEnterPressed: if (!control.checked) { control.toggle(); control.toggled(); }

    indicator: Rectangle {
        implicitWidth: 20
        implicitHeight: 20
        x: control.leftPadding
        y: control.topPadding + (control.note.length > 0 ? 0 : (control.availableHeight - height) / 2)
        radius: 10
        color: nStyle.radioButtonBackgroundColor
        border.width: 2
        border.color: control.checked ? nStyle.radioButtonSelectedColor
                                      : (control.hovered ? nStyle.accentColor
                                                         : nStyle.radioButtonIdleBorderColor)
        Rectangle {
            anchors.centerIn: parent
            width: 10
            height: 10
            radius: 5
            color: nStyle.radioButtonSelectedColor
            visible: control.checked
        }

        NFocusRing {
            visible: control.visualFocus
            radius: parent.radius + margin
        }
    }

    contentItem: Column {
        leftPadding: control.indicator.width + control.spacing
        spacing: 3
        Text {
            textFormat: Text.PlainText
            width: parent.width - parent.leftPadding
            text: control.text
            font: control.font
            color: nStyle.primaryBlackColor
            wrapMode: Text.Wrap
            topPadding: 1
        }
        Text {
            textFormat: Text.PlainText
            width: parent.width - parent.leftPadding
            visible: control.note.length > 0
            text: control.note
            font.family: "Inter"
            font.pixelSize: nStyle.fontSizeSmall
            color: nStyle.secondaryTextColor
            wrapMode: Text.Wrap
            lineHeight: 1.1
        }
    }
}
