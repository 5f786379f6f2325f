// The cut, copy, paste and select-all menu of a text input.
import QtQuick 2.15
import QtQuick.Controls 2.15

Menu {
    id: menu

    // The text input the menu works on.
    property Item target: null
    // Opens the menu for a field at a point of it.
    function popupFor(field, x, y) {
        target = field
        popup(field, x, y)
    }

    readonly property bool targetEditable: target !== null && !target.readOnly
    readonly property bool passwordMode: target !== null && target.echoMode !== TextInput.Normal

    MenuItem {
        text: qsTr("Cut")
        enabled: menu.targetEditable && !menu.passwordMode && menu.target.selectedText.length > 0
        onTriggered: menu.target.cut()
    }
    MenuItem {
        text: qsTr("Copy")
        enabled: menu.target !== null && !menu.passwordMode && menu.target.selectedText.length > 0
        onTriggered: menu.target.copy()
    }
    MenuItem {
        text: qsTr("Paste")
        enabled: menu.targetEditable && menu.target.canPaste
        onTriggered: menu.target.paste()
    }
    MenuItem {
        text: qsTr("Select all")
        enabled: menu.target !== null && menu.target.length > 0
        onTriggered: menu.target.selectAll()
    }
}
