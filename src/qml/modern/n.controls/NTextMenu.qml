// NTextMenu: the Cut / Copy / Paste / Select all menu of a text field.
// Public: function popupFor(field, x, y) opens it for a TextField or TextInput at the
//   given point of the field.
import QtQuick 2.15
import QtQuick.Controls 2.15

Menu {
    id: menu

    property Item target: null

    function popupFor(field, x, y) {
        target = field
        popup(field, x, y)
    }

    font.family: "Inter"
    font.pixelSize: nStyle.fontSizeBody
    padding: 6
    implicitWidth: 180

    background: Rectangle {
        implicitWidth: 180
        radius: 10
        color: nStyle.generalBackgroundColor
        border.width: 1
        border.color: nStyle.borderColor
    }

    delegate: MenuItem {
        id: item
        implicitHeight: 34
        leftPadding: 12
        contentItem: Text {
            textFormat: Text.PlainText
            text: item.text
            font: item.font
            color: !item.enabled ? nStyle.gray02Color
                                 : item.highlighted ? "white" : nStyle.primaryBlackColor
            verticalAlignment: Text.AlignVCenter
        }
        background: Rectangle {
            radius: 7
            color: item.highlighted ? nStyle.selectionColor : "transparent"
        }
    }

    Action {
        text: qsTr("Cut")
        enabled: menu.target !== null && !menu.target.readOnly && menu.target.selectedText.length > 0
                 && menu.target.echoMode === TextInput.Normal
        onTriggered: menu.target.cut()
    }
    Action {
        text: qsTr("Copy")
        enabled: menu.target !== null && menu.target.selectedText.length > 0
                 && menu.target.echoMode === TextInput.Normal
        onTriggered: menu.target.copy()
    }
    Action {
        text: qsTr("Paste")
        enabled: menu.target !== null && !menu.target.readOnly && menu.target.canPaste
        onTriggered: menu.target.paste()
    }
    Action {
        text: qsTr("Select all")
        enabled: menu.target !== null && menu.target.length > 0
        onTriggered: menu.target.selectAll()
    }
}
