// A push button of the classic look.
import QtQuick 2.15
import QtQuick.Controls 2.15

Button {
    id: control

    implicitHeight: uiStyle.widgetHeight
    implicitWidth: Math.max(120, contentItem.implicitWidth + leftPadding + rightPadding)
    leftPadding: 16
    rightPadding: 16
    font.pixelSize: 14
    opacity: enabled ? 1.0 : uiStyle.opacityDisabledState
    focusPolicy: Qt.StrongFocus

    contentItem: Label {
        text: control.text
        font: control.font
        color: control.down ? uiStyle.generalButtonTextColorPressed : uiStyle.generalButtonTextColor
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
        elide: Text.ElideRight
    }

    background: Rectangle {
        radius: 4
        color: control.down ? uiStyle.generalButtonBackgroundColorPressed
                            : uiStyle.generalButtonBackgroundColor
        border.width: control.visualFocus ? 2 : 0
        border.color: uiStyle.generalTabSelectedColor
    }

    Keys.onReturnPressed: clicked()
    Keys.onEnterPressed: clicked()
    Accessible.name: text
}
