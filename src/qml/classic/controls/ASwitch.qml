// An on/off switch of the classic look; the text stands left of the indicator.
import QtQuick 2.15
import QtQuick.Controls 2.15

Switch {
    id: control

    property string accessibleName: text

    font.pixelSize: uiStyle.fontSizeBody
    opacity: enabled ? 1.0 : uiStyle.opacityDisabledState
    leftPadding: 0
    rightPadding: 0
    spacing: uiStyle.spacingMedium
    focusPolicy: Qt.StrongFocus

    indicator: Rectangle {
        implicitWidth: 40
        implicitHeight: 20
        x: control.width - width - control.rightPadding
        y: (control.height - height) / 2
        radius: height / 2
        color: control.checked ? uiStyle.generalSwitchBackgroundColorChecked
                               : uiStyle.generalSwitchBackgroundColor
        border.width: control.visualFocus ? 2 : 1
        border.color: control.visualFocus ? uiStyle.generalTabSelectedColor
                                          : uiStyle.generalTextFieldBorderColor

        Rectangle {
            width: 16
            height: 16
            radius: 8
            anchors.verticalCenter: parent.verticalCenter
            x: control.checked ? parent.width - width - 2 : 2
            color: control.checked ? uiStyle.generalSwitchIndicatorColorChecked
                                   : uiStyle.generalSwitchIndicatorColor
            Behavior on x { NumberAnimation { duration: 100 } }
        }
    }

    contentItem: Label {
        textFormat: Text.PlainText
        text: control.text
        font: control.font
        color: uiStyle.generalDefaultLabelColor
        wrapMode: Text.WordWrap
        verticalAlignment: Text.AlignVCenter
        rightPadding: control.indicator.width + control.spacing
    }

    Keys.onReturnPressed: toggle()
    Keys.onEnterPressed: toggle()
    Accessible.name: accessibleName
}
