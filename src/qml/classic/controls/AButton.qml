// A push button of the classic look.
import QtQuick 2.15
import QtQuick.Controls 2.15

Button {
    id: control

    // Filled (true) or outlined (false).
    property bool primary: true
    property url iconSource: ""
    property string accessibleName: text

    implicitHeight: uiStyle.widgetHeight
    implicitWidth: Math.max(120, contentItem.implicitWidth + leftPadding + rightPadding)
    leftPadding: 16
    rightPadding: 16
    font.pixelSize: uiStyle.fontSizeBody
    opacity: enabled ? 1.0 : uiStyle.opacityDisabledState
    focusPolicy: Qt.StrongFocus
    icon.source: iconSource

    contentItem: Label {
        textFormat: Text.PlainText
        text: control.text
        font: control.font
        color: control.down ? uiStyle.generalButtonTextColorPressed
                            : control.primary ? uiStyle.generalButtonTextColor
                                              : uiStyle.generalButtonBackgroundColor
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
        elide: Text.ElideRight
    }

    background: Rectangle {
        radius: 4
        color: control.down ? uiStyle.generalButtonBackgroundColorPressed
                            : control.primary ? uiStyle.generalButtonBackgroundColor : "transparent"
        border.width: control.visualFocus ? 2 : control.primary ? 0 : 1
        border.color: control.visualFocus ? uiStyle.generalTabSelectedColor
                                          : uiStyle.generalButtonBackgroundColor
    }

    Keys.onReturnPressed: clicked()
    Keys.onEnterPressed: clicked()
    Accessible.name: accessibleName
}
