// A tool tip of the classic look.
import QtQuick 2.15
import QtQuick.Controls 2.15

ToolTip {
    id: control

    font.pixelSize: uiStyle.fontSizeNote
    contentItem: Label {
        textFormat: Text.PlainText
        text: control.text
        font: control.font
        color: uiStyle.generalButtonTextColor
        wrapMode: Text.WordWrap
    }
    background: Rectangle {
        radius: 4
        color: uiStyle.generalButtonBackgroundColor
    }
}
