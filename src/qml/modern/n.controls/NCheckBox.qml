// NCheckBox: a rounded check box with its text on the right.
// Public: text, checked, enabled, `accessibleName` (defaults to the text);
//   signals toggled(), clicked() (onToggled is also sent for Enter and Return).
// Keys: Tab reaches it; Space, Enter and Return toggle it.
import QtQuick 2.15
import QtQuick.Controls 2.15

CheckBox {
    id: control

    property string accessibleName: text

    spacing: 10
    padding: 4
    focusPolicy: Qt.StrongFocus
    hoverEnabled: true
    font.family: "Inter"
    font.pixelSize: nStyle.fontSizeBody
    opacity: enabled ? 1.0 : nStyle.opacityDisabledState

    Accessible.role: Accessible.CheckBox
    Accessible.name: accessibleName
    Keys.onReturnPressed: { control.toggle(); control.toggled(); }
    Keys.onEnterPressed: { control.toggle(); control.toggled(); }

    indicator: Rectangle {
        implicitWidth: 20
        implicitHeight: 20
        x: control.leftPadding
        y: control.topPadding + (control.availableHeight - height) / 2
        radius: 5
        color: control.checked ? nStyle.accentColor : nStyle.generalBackgroundColor
        border.width: control.checked ? 0 : 1.5
        border.color: control.hovered ? nStyle.accentColor : nStyle.gray02Color
        Behavior on color { ColorAnimation { duration: 120 } }

        Image {
            anchors.centerIn: parent
            width: 16
            height: 16
            sourceSize.width: 16
            sourceSize.height: 16
            visible: control.checked
            source: "qrc:/resources/icons/n/darkmode/check.png"
        }

        NFocusRing {
            visible: control.visualFocus
            radius: parent.radius + margin
        }
    }

    contentItem: Text {
        textFormat: Text.PlainText
        leftPadding: control.indicator.width + control.spacing
        text: control.text
        font: control.font
        color: nStyle.primaryBlackColor
        wrapMode: Text.Wrap
        verticalAlignment: Text.AlignVCenter
    }
}
