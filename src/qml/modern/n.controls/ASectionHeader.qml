// ASectionHeader (modern look): the heading of a settings section (semi-bold 17 px) with
// a thin line below it.
// Public: `text`, `lineVisible` (true). Accessible as a heading.
import QtQuick 2.15

Item {
    id: header

    property string text: ""
    property bool lineVisible: true

    implicitWidth: label.implicitWidth
    implicitHeight: label.implicitHeight + 12
    Accessible.role: Accessible.Heading
    Accessible.name: text

    NLabel {
        id: label
        width: parent.width
        text: header.text
        font.pixelSize: nStyle.fontSizeHeading
        font.weight: Font.DemiBold
        wrapMode: Text.Wrap
        Accessible.ignored: true
    }
    Rectangle {
        visible: header.lineVisible
        anchors.bottom: parent.bottom
        width: parent.width
        height: 1
        color: nStyle.borderColor
    }
}
