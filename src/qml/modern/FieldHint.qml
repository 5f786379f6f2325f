// The red line under a field of the feedback dialog that says what the field still needs.
import QtQuick 2.15

Text {
    textFormat: Text.PlainText
    property bool shown: false

    width: parent ? parent.width : implicitWidth
    height: shown ? implicitHeight : 0
    visible: shown
    color: nStyle.errorColor
    font.family: "Inter"
    font.pixelSize: nStyle.fontSizeNote
    wrapMode: Text.Wrap
    Accessible.role: Accessible.AlertMessage
    Accessible.name: text
}
