// The classic theme editor: edits reach the theme and the preview, a theme file of the
// other look is refused, a saved file reads back the same, and a read-only theme file
// disables editing.
import QtQuick 2.15
import QtTest 1.2

Item {
    id: top
    width: 200
    height: 200

    TestCase {
        id: test
        name: "ThemeEditorClassic"
        when: windowShown

        property var window: null
        property string folder: ""

        function classicFile(darkStyle, style) {
            var text = "[Main]\nversion=1\nbrandingEnabled=true\ndarkStyle=" + darkStyle + "\n[Style]\n"
            for (var key in style)
                text += key + "=" + style[key] + "\n"
            return text
        }

        // A fresh classic theme file in a fresh folder, opened in the editor.
        function openFresh(name, darkStyle, style) {
            folder = support.tempFolderUrl(name)
            var url = folder + "/classic.ini"
            verify(support.writeFile(url, classicFile(darkStyle, style || {})))
            verify(window.openThemeFile(url), "open " + url)
            return url
        }

        function rowOf(id) {
            var list = findChild(window, "propertyList")
            for (var i = 0; i < list.contentItem.children.length; ++i) {
                var row = list.contentItem.children[i]
                if (row.propertyId === id)
                    return row
            }
            return null
        }

        function selectSection(name) {
            window.content.selectSection(name)
            compare(themeListModel.currentSectionName, name)
            waitForRendering(window.contentItem)
        }

        function init() {
            support.startCapture()
            var component = Qt.createComponent("qrc:/qml/classic/ThemeWindow.qml")
            compare(component.status, Component.Ready, component.errorString())
            window = component.createObject(top)
            verify(window)
            window.show()
            waitForRendering(window.contentItem)
            openFresh("fresh", false)
        }

        function cleanup() {
            if (window)
                window.destroy()
            window = null
            compare(support.takeQmlWarnings(), [], "QML warnings")
        }

        function test_pictureOfEverySection() {
            var sections = []
            for (var i = 0; i < themeSectionListModel.rowCount(); ++i)
                sections.push(themeSectionListModel.data(themeSectionListModel.index(i, 0), 257))
            compare(sections.length, 12)
            for (var j = 0; j < sections.length; ++j) {
                selectSection(sections[j])
                support.saveWindowPicture(window, "themeeditor",
                                          "classic-section-" + sections[j].replace(" ", "-"))
            }
        }

        function test_startsInAppPropertySection() {
            compare(themeListModel.currentSectionName, "App property")
            verify(rowOf("appPropertyDarkStyle").visible)
            verify(!rowOf("generalButtonBackgroundColor").visible)
        }

        function test_colorEditReachesThemeAndPreview() {
            openFresh("color-edit", false)
            selectSection("Button")
            var row = rowOf("generalButtonBackgroundColor")
            verify(row && row.visible)
            var swatch = findChild(row, "colorEditor0")
            verify(swatch)
            mouseClick(swatch)
            var popup = findChild(window, "colorEditorPopup")
            tryVerify(function() { return popup.opened })
            var field = findChild(popup.contentItem, "colorTextField")
            compare(field.text, "#35cb73")
            // Keys reach only the test's own window: the text is set, the button clicked.
            field.text = "#123456"
            field.textEdited()
            waitForRendering(window.contentItem)
            support.saveWindowPicture(window, "themeeditor", "classic-color-editing")
            mouseClick(findChild(popup.contentItem, "colorOkButton"))
            tryVerify(function() { return !popup.visible })
            compare(uiStyle.generalButtonBackgroundColor, "#123456")
            var sample = window.content.preview.sampleButton
            verify(Qt.colorEqual(sample.background.color, "#123456"), sample.background.color)
            verify(window.dirty)
            verify(window.statusText.indexOf(" * ") > 0, window.statusText)
            support.saveWindowPicture(window, "themeeditor", "classic-color-edited")
        }

        function test_floatAndBoolEditors() {
            openFresh("float-bool", false)
            selectSection("Label")
            var spin = findChild(rowOf("generalLabelOpacity"), "floatEditor")
            compare(spin.value, 100)
            mouseClick(spin, spin.down.indicator.x + spin.down.indicator.width / 2,
                       spin.down.indicator.y + spin.down.indicator.height / 2)
            compare(Number(uiStyle.generalLabelOpacity), 0.99)
            selectSection("ComboBox")
            var toggle = findChild(rowOf("generalComboBoxUsesListViewTheme"), "boolEditor")
            verify(!toggle.checked)
            mouseClick(toggle)
            compare(uiStyle.generalComboBoxUsesListViewTheme, true)
        }

        function test_vpnButtonPreviewToggles() {
            selectSection("VpnConnectionButton")
            var button = window.content.preview.vpnButton
            verify(button.visible, "section " + window.content.preview.section + " " + button + " " + button.parent.visible + " " + button.width)
            verify(!button.connected)
            mouseClick(button)
            verify(button.connected)
            support.saveWindowPicture(window, "themeeditor", "classic-vpn-button-connected")
        }

        function test_fileOfTheOtherLookIsRefused() {
            openFresh("refused", false, {"generalButtonBackgroundColor": "#010203"})
            var other = folder + "/modern.ini"
            verify(support.writeFile(other, "[Main]\nversion=2\nbrandingEnabled=true\n[Style]\ngeneralButtonBackgroundColor=#aaaaaa\n"))
            support.clearLog()
            verify(!window.openThemeFile(other))
            var lines = support.logLines().join("\n")
            verify(lines.indexOf("Current version does not match file version (2)") >= 0, lines)
            compare(uiStyle.generalButtonBackgroundColor, "#010203")
            verify(window.message.length > 0)
            compare(window.fileName, theme.brandingFileName())
            support.saveWindowPicture(window, "themeeditor", "classic-refused")
        }

        function test_saveAndReopenRoundTrip() {
            var url = openFresh("round-trip", true, {"connectionPageCirclesColor": "#222222"})
            var tripFolder = folder
            verify(uiStyle.darkStyle)
            compare(uiStyle.generalBackgroundColor, "#102847")
            var logo = folder + "/pictures/my-logo.png"
            var background = folder + "/pictures/my-background.png"
            verify(support.copyFile("qrc:/resources/icons/vpn.png", logo))
            verify(support.copyFile("qrc:/resources/icons/n/background.png", background))
            themeListModel.updateCurrentThemeProperty("generalLogoFileName", logo)
            themeListModel.updateCurrentThemeProperty("generalBackgroundImage", background)
            themeListModel.updateCurrentThemeProperty("generalButtonTextColor", "#abcdef")
            themeListModel.updateCurrentThemeProperty("generalGreyLabelOpacity", "0.25")
            window.dirty = true
            verify(window.saveThemeFile())
            verify(!window.dirty)
            compare(support.iniValue(url, "Main", "version"), "1")
            compare(support.iniValue(url, "Main", "darkStyle"), "true")
            compare(support.iniValue(url, "Style", "generalLogoFileName"), "resources/logo.png")
            compare(support.iniValue(url, "Style", "generalBackgroundImage"), "resources/background.png")
            // The save copies the chosen pictures beside the file, in the names it gives them.
            verify(support.exists(folder + "/resources/logo.png"))
            compare(support.readFile(folder + "/resources/logo.png"), support.readFile(logo))
            verify(support.exists(folder + "/resources/background.png"))
            compare(support.readFile(folder + "/resources/background.png"), support.readFile(background))
            compare(support.iniValue(url, "Style", "generalButtonTextColor"), "#abcdef")
            compare(support.iniValue(url, "Style", "connectionPageCirclesColor"), "#222222")
            // The live theme keeps the chosen file, not the rewritten path.
            compare(uiStyle.generalLogoFileName, logo)

            openFresh("round-trip-other", false)
            compare(uiStyle.generalButtonTextColor, "white")
            verify(window.openThemeFile(url))
            verify(uiStyle.darkStyle)
            compare(uiStyle.generalButtonTextColor, "#abcdef")
            compare(uiStyle.connectionPageCirclesColor, "#222222")
            compare(uiStyle.generalGreyLabelOpacity, "0.25")
            compare(uiStyle.generalBackgroundColor, "#102847")
            compare(uiStyle.generalLogoFileName, "resources/logo.png")
            var folderPath = tripFolder.substring("file://".length)
            var logoUrl = theme.updateResourceProperty(uiStyle.generalLogoFileName)
            verify(logoUrl.indexOf("file:///") === 0, logoUrl)
            verify(logoUrl.endsWith(folderPath + "/resources/logo.png"), logoUrl)
            var backgroundUrl = theme.updateResourceProperty(uiStyle.generalBackgroundImage)
            verify(backgroundUrl.endsWith(folderPath + "/resources/background.png"), backgroundUrl)
        }

        function test_readOnlyFileDisablesEditing() {
            folder = support.tempFolderUrl("read-only")
            var url = folder + "/light.ini"
            verify(support.writeFile(url, classicFile(false, {})))
            // The editor saves into classic.ini of the folder last opened: a folder of that
            // name cannot be written, not even by root.
            var blocker = support.tempFolderUrl("read-only/classic.ini")
            verify(support.exists(blocker))
            verify(window.openThemeFile(url))
            verify(window.readOnly)
            verify(window.statusText.indexOf("[READ-ONLY] ") === 0, window.statusText)
            verify(!window.content.editable)
            selectSection("Button")
            var row = rowOf("generalButtonBackgroundColor")
            var swatch = findChild(row, "colorEditor0")
            verify(!swatch.enabled)
            var before = uiStyle.generalButtonBackgroundColor
            window.content.editProperty("generalButtonBackgroundColor", "#ff0000")
            compare(uiStyle.generalButtonBackgroundColor, before)
            verify(!window.saveThemeFile())
            support.saveWindowPicture(window, "themeeditor", "classic-read-only")
        }
    }
}
