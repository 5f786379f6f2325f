// NToolTip: a dark rounded tool tip.
// Public: everything of ToolTip (text, visible, delay, timeout, show(text, timeout),
//   hide()).
import QtQuick 2.15
import QtQuick.Controls 2.15

ToolTip {
    id: control

    font.family: "Inter"
    font.pixelSize: nStyle.fontSizeNote
    padding: 8
    leftPadding: 12
    rightPadding: 12

    contentItem: Text {
        textFormat: Text.PlainText
        text: control.text
        font: control.font
        color: "white"
        wrapMode: Text.Wrap
    }

    background: Rectangle {
        radius: 8
        color: nStyle.toolTipBackgroundColor
        opacity: 0.95
    }

    enter: Transition { NumberAnimation { property: "opacity"; from: 0; to: 1; duration: 150 } }
    exit: Transition { NumberAnimation { property: "opacity"; from: 1; to: 0; duration: 150 } }
}
