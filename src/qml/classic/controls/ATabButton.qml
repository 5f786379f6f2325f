// A tab of a tab bar in the classic look.
import QtQuick 2.15
import QtQuick.Controls 2.15

TabButton {
    id: control

    property int fontSize: uiStyle.fontSizeNote
    property string accessibleName: text

    font.pixelSize: fontSize
    implicitHeight: 36
    focusPolicy: Qt.StrongFocus

    contentItem: Label {
        textFormat: Text.PlainText
        text: control.text
        font: control.font
        color: uiStyle.generalTabFontColor
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
        elide: Text.ElideRight
    }

    background: Rectangle {
        color: uiStyle.generalTabBackgroundColor
        Rectangle {
            anchors.bottom: parent.bottom
            width: parent.width
            height: control.checked ? 3 : 2
            color: control.checked ? uiStyle.generalTabSelectedColor
                                   : uiStyle.generalTabNonSelectedColor
        }
        Rectangle {
            anchors.fill: parent
            anchors.margins: 1
            visible: control.visualFocus
            color: "transparent"
            border.width: 1
            border.color: uiStyle.generalTabSelectedColor
        }
    }

    Keys.onReturnPressed: clicked()
    Keys.onEnterPressed: clicked()
    Accessible.name: accessibleName
}
