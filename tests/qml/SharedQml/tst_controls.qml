// Every control of the modern look: created without a warning, named for assistive
// technology, reachable with Tab and acting on Space, Enter and Return.
import QtQuick 2.15
import QtQuick.Controls 2.15
import QtTest 1.15
import "qrc:/qml/modern/n.controls"
import AButton 1.0
import ALabel 1.0
import ABrightLabel 1.0
import AGreyLabel 1.0
import ASmallGreyLabel 1.0
import ASectionHeader 1.0
import ASwitch 1.0
import ARadioButton 1.0
import AComboBox 1.0
import ATextField 1.0
import AInputField 1.0
import ATabButton 1.0
import AToolTip 1.0
import ASpinBox 1.0
import AMouseAreaHandler 1.0
import AExtendedMouseArea 1.0
import AContextMenu 1.0

Rectangle {
    id: root
    width: 540
    height: 812
    color: nStyle.generalBackgroundColor

    Column {
        id: column
        x: 20
        y: 20
        width: 500
        spacing: 8

        AButton { id: button; text: "Connect" }
        NButton { id: secondary; text: "Cancel"; primary: false }
        ASwitch { id: aSwitch; width: parent.width; text: "Show notifications" }
        NCheckBox { id: checkBox; text: "Remember me" }
        ARadioButton { id: radio1; text: "UDP - OpenVPN"; note: "Fast"; width: parent.width; checked: true }
        ARadioButton { id: radio2; text: "TCP - OpenVPN"; width: parent.width }
        AComboBox { id: combo; model: ["Auto", "Off", "On"]; accessibleName: "ScrollBar policy" }
        ATextField { id: textField; placeholderText: "Username" }
        AInputField { id: inputField; title: "Preffered DNS server"; width: 300 }
        NTabBar {
            id: tabBar
            width: 300
            ATabButton { id: tab1; text: "General" }
            ATabButton { id: tab2; text: "Advanced" }
        }
        ASpinBox { id: spinBox; from: 0; to: 10; value: 5; accessibleName: "Value" }
        NIconButton { id: iconButton; iconName: "close"; accessibleName: "Close" }
        NMenuItem { id: menuSwitch; text: "Dark mode"; iconName: "moon"; switchVisible: true; width: 240 }
        NListItem { id: listItem; text: "Germany"; secondaryText: "Berlin"; width: 300
                    iconSource: "qrc:/resources/icons/flags/de.png"; expandable: true; favoriteVisible: true }
        ALabel { text: "Label" }
        ABrightLabel { text: "Bright" }
        AGreyLabel { text: "Grey" }
        ASmallGreyLabel { text: "Small grey" }
        ASectionHeader { id: header; text: "Startup"; width: 300 }
        NBusyIndicator { running: true }
        Rectangle {
            width: 40; height: 20
            AMouseAreaHandler { id: mouseHandler }
        }
        Rectangle {
            width: 40; height: 20
            AExtendedMouseArea { id: extendedArea; anchors.fill: parent }
        }
    }
    AToolTip { id: toolTip; text: "VPN connection already exists" }
    AContextMenu { id: contextMenu }

    NDialog {
        id: dialog
        title: "About"
        ALabel { id: dialogText; text: "Version 1.0" }
    }

    NNavigationPage {
        id: page
        visible: false
        anchors.fill: parent
        title: "Settings"
    }

    SignalSpy { id: clickedSpy; signalName: "clicked" }
    SignalSpy { id: toggledSpy; signalName: "toggled" }
    SignalSpy { id: closedSpy; target: dialog; signalName: "closed" }
    SignalSpy { id: backSpy; target: page; signalName: "back" }

    TestCase {
        name: "Controls"
        when: windowShown

        function initTestCase() {
            compare(testSupport.takeWarnings(), [])
        }

        function init() {
            compare(testSupport.takeWarnings(), [])
            clickedSpy.clear()
            toggledSpy.clear()
        }
        function cleanup() {
            compare(testSupport.takeWarnings(), [])
        }

        function test_accessibleNames_data() {
            return [
                { tag: "button", item: button, name: "Connect", role: Accessible.Button },
                { tag: "switch", item: aSwitch, name: "Show notifications", role: Accessible.CheckBox },
                { tag: "checkBox", item: checkBox, name: "Remember me", role: Accessible.CheckBox },
                { tag: "radio", item: radio1, name: "UDP - OpenVPN", role: Accessible.RadioButton },
                { tag: "combo", item: combo, name: "ScrollBar policy", role: Accessible.ComboBox },
                { tag: "textField", item: textField, name: "Username", role: Accessible.EditableText },
                { tag: "inputField", item: inputField.field, name: "Preffered DNS server", role: Accessible.EditableText },
                { tag: "tab", item: tab1, name: "General", role: Accessible.PageTab },
                { tag: "iconButton", item: iconButton, name: "Close", role: Accessible.Button },
                { tag: "menuItem", item: menuSwitch, name: "Dark mode", role: Accessible.CheckBox },
                { tag: "listItem", item: listItem, name: "Germany", role: Accessible.ListItem },
                { tag: "header", item: header, name: "Startup", role: Accessible.Heading },
                { tag: "spinBox", item: spinBox, name: "Value", role: Accessible.SpinBox },
            ]
        }
        function test_accessibleNames(data) {
            compare(data.item.Accessible.name, data.name)
            compare(data.item.Accessible.role, data.role)
        }

        function test_keysClickButtons_data() {
            return [
                { tag: "button space", item: button, key: Qt.Key_Space },
                { tag: "button return", item: button, key: Qt.Key_Return },
                { tag: "button enter", item: button, key: Qt.Key_Enter },
                { tag: "icon button return", item: iconButton, key: Qt.Key_Return },
                { tag: "icon button space", item: iconButton, key: Qt.Key_Space },
            ]
        }
        function test_keysClickButtons(data) {
            clickedSpy.target = data.item
            data.item.forceActiveFocus(Qt.TabFocusReason)
            keyClick(data.key)
            compare(clickedSpy.count, 1)
        }

        function test_keysToggle_data() {
            return [
                { tag: "switch space", item: aSwitch, key: Qt.Key_Space },
                { tag: "switch return", item: aSwitch, key: Qt.Key_Return },
                { tag: "check box enter", item: checkBox, key: Qt.Key_Enter },
                { tag: "check box space", item: checkBox, key: Qt.Key_Space },
                { tag: "menu switch return", item: menuSwitch, key: Qt.Key_Return },
                { tag: "menu switch space", item: menuSwitch, key: Qt.Key_Space },
            ]
        }
        function test_keysToggle(data) {
            toggledSpy.target = data.item
            var before = data.item.checked
            data.item.forceActiveFocus(Qt.TabFocusReason)
            keyClick(data.key)
            compare(data.item.checked, !before)
            compare(toggledSpy.count, 1)
        }

        function test_radioReturnChecks() {
            radio2.forceActiveFocus(Qt.TabFocusReason)
            keyClick(Qt.Key_Return)
            verify(radio2.checked)
            verify(!radio1.checked)
            radio1.forceActiveFocus(Qt.TabFocusReason)
            keyClick(Qt.Key_Space)
            verify(radio1.checked)
        }

        function test_comboOpensWithReturnAndChoosesWithArrows() {
            combo.currentIndex = 0
            combo.forceActiveFocus(Qt.TabFocusReason)
            keyClick(Qt.Key_Down)
            compare(combo.currentIndex, 1)
            keyClick(Qt.Key_Return)
            tryVerify(function() { return combo.popup.opened })
            keyClick(Qt.Key_Down)
            keyClick(Qt.Key_Return)
            tryVerify(function() { return !combo.popup.visible })
            compare(combo.currentIndex, 2)
        }

        function test_tabReachesControlsInOrder() {
            button.forceActiveFocus(Qt.TabFocusReason)
            keyClick(Qt.Key_Tab)
            verify(secondary.activeFocus)
            keyClick(Qt.Key_Tab)
            verify(aSwitch.activeFocus)
            keyClick(Qt.Key_Tab)
            verify(checkBox.activeFocus)
        }

        function test_tabBarKeys() {
            tab1.checked = true
            tab2.forceActiveFocus(Qt.TabFocusReason)
            keyClick(Qt.Key_Return)
            compare(tabBar.currentIndex, 1)
        }

        function test_dialogShowsAndEscapeHides() {
            closedSpy.clear()
            dialog.show(true)
            verify(dialog.visible)
            tryCompare(dialog, "progress", 1)
            keyClick(Qt.Key_Escape)
            closedSpy.wait(1000)
            verify(!dialog.visible)
            dialog.show(false)
            compare(dialog.progress, 1)
            dialog.hide(false)
            verify(!dialog.visible)
        }

        function test_render_data() {
            return [ { tag: "light", dark: false }, { tag: "dark", dark: true } ]
        }
        function test_render(data) {
            testSupport.setDarkMode(data.dark)
            aSwitch.checked = true
            inputField.text = "10.0.0.1"
            tab1.checked = true
            button.forceActiveFocus(Qt.TabFocusReason)
            wait(300)
            verify(testSupport.saveItem(root, "controls-" + data.tag + ".png") !== "")
            testSupport.setDarkMode(false)
        }

        function test_renderDialog_data() {
            return [ { tag: "light", dark: false }, { tag: "dark", dark: true } ]
        }
        function test_renderDialog(data) {
            testSupport.setDarkMode(data.dark)
            dialog.show(false)
            wait(100)
            verify(testSupport.saveItem(root, "dialog-" + data.tag + ".png") !== "")
            dialog.hide(false)
            testSupport.setDarkMode(false)
        }

        function test_textFieldContextMenu() {
            textField.text = "alice"
            textField.forceActiveFocus()
            mouseClick(textField, 20, textField.height / 2, Qt.RightButton)
            var menu = textField.contextMenu
            tryCompare(menu, "opened", true)
            compare(menu.count, 4)
            verify(!menu.itemAt(0).enabled)      // Cut: nothing selected
            verify(menu.itemAt(3).enabled)       // Select all
            menu.actionAt(3).trigger()
            tryCompare(menu, "visible", false)
            compare(textField.selectedText, "alice")
            textField.text = ""
        }

        function test_navigationPageBack() {
            page.visible = true
            mouseClick(page, 30, 32)
            compare(backSpy.count, 1)
            page.visible = false
        }
    }
}
