// The modern theme editor: a two-colour value edited in its light and dark halves, saved
// and read back; the Edit menu's swap; a classic theme file refused; a read-only file.
import QtQuick 2.15
import QtTest 1.2

Item {
    id: top
    width: 200
    height: 200

    TestCase {
        name: "ThemeEditorModern"
        when: windowShown

        property var window: null
        property string folder: ""

        function modernFile(style) {
            var text = "[Main]\nversion=2\nbrandingEnabled=true\n[Style]\n"
            for (var key in style)
                text += key + "=" + style[key] + "\n"
            return text
        }

        function openFresh(name, style) {
            folder = support.tempFolderUrl(name)
            var url = folder + "/modern.ini"
            verify(support.writeFile(url, modernFile(style || {})))
            withPictures(folder)
            verify(window.openThemeFile(url), "open " + url)
            return url
        }

        function rowOf(id) {
            var list = findChild(window, "propertyList")
            // The list makes rows only near its view: bring the property's row into it.
            for (var m = 0; m < themeListModel.rowCount(); ++m) {
                if (themeListModel.data(themeListModel.index(m, 0), 257) === id) {
                    list.positionViewAtIndex(m, ListView.Contain)
                    break
                }
            }
            for (var i = 0; i < list.contentItem.children.length; ++i) {
                var row = list.contentItem.children[i]
                if (row.propertyId === id)
                    return row
            }
            return null
        }

        function selectSection(name) {
            window.content.selectSection(name)
            waitForRendering(window.contentItem)
        }

        function editColor(row, index, text) {
            mouseClick(findChild(row, "colorEditor" + index))
            var popup = findChild(window, "colorEditorPopup")
            tryVerify(function() { return popup.opened })
            var field = findChild(popup.contentItem, "colorTextField")
            field.text = text
            field.textEdited()
            mouseClick(findChild(popup.contentItem, "colorOkButton"))
            tryVerify(function() { return !popup.visible })
        }

        // The branding pictures of a modern theme live beside its file.
        function withPictures(folderUrl) {
            verify(support.copyFile("qrc:/resources/icons/n/background.png",
                                    folderUrl + "/resources/icons/n/background.png"))
        }

        function init() {
            support.startCapture()
            var file = theme.brandingFileName()
            withPictures("file://" + file.substring(0, file.lastIndexOf("/")))
            var component = Qt.createComponent("qrc:/qml/modern/NThemeWindow.qml")
            compare(component.status, Component.Ready, component.errorString())
            window = component.createObject(top)
            window.show()
            waitForRendering(window.contentItem)
            openFresh("fresh")
        }

        function cleanup() {
            if (window)
                window.destroy()
            window = null
            modernUiSettings.darkMode = false
            compare(support.takeQmlWarnings(), [], "QML warnings")
        }

        function test_startsInGeneralSection() {
            compare(themeListModel.currentSectionName, "General")
        }

        function test_lightAndDarkHalvesRoundTrip() {
            var url = openFresh("halves")
            selectSection("General")
            var row = rowOf("accentColor")
            verify(row.twoColors)
            editColor(row, 0, "#112233")
            support.saveWindowPicture(window, "themeeditor", "modern-color-edited")
            editColor(row, 1, "#445566")
            compare(theme.extractColorFromData(row.propertyData, 0), "#112233")
            compare(theme.extractColorFromData(row.propertyData, 1), "#445566")
            compare(nStyle.accentColor, "#112233")
            // The accent colour carries the colours that follow it.
            compare(theme.extractColorFromData(rowOf("selectionColor").propertyData, 1), "#445566")
            modernUiSettings.darkMode = true
            compare(nStyle.accentColor, "#445566")
            modernUiSettings.darkMode = false
            verify(window.saveThemeFile())
            compare(support.iniValue(url, "Style", "accentColor"), "#112233/#445566")
            compare(support.iniValue(url, "Main", "darkStyle"), "")
            compare(support.iniValue(url, "Main", "version"), "2")
            openFresh("halves-other")
            verify(nStyle.accentColor !== "#112233")
            verify(window.openThemeFile(url))
            compare(nStyle.accentColor, "#112233")
            modernUiSettings.darkMode = true
            compare(nStyle.accentColor, "#445566")
        }

        function test_swapColors() {
            openFresh("swap", {"accentColor": "#010101/#020202"})
            theme.swapColors()
            compare(nStyle.accentColor, "#020202")
        }

        function test_classicFileIsRefused() {
            openFresh("refused", {"accentColor": "#0a0b0c/#0a0b0c"})
            var other = folder + "/classic.ini"
            verify(support.writeFile(other, "[Main]\nversion=1\nbrandingEnabled=true\n"))
            support.clearLog()
            verify(!window.openThemeFile(other))
            var lines = support.logLines().join("\n")
            verify(lines.indexOf("Current version does not match file version (1)") >= 0, lines)
            compare(nStyle.accentColor, "#0a0b0c")
        }

        function test_readOnlyFileDisablesEditing() {
            folder = support.tempFolderUrl("read-only")
            var url = folder + "/dark.ini"
            verify(support.writeFile(url, modernFile({})))
            withPictures(folder)
            verify(support.exists(support.tempFolderUrl("read-only/modern.ini")))
            verify(window.openThemeFile(url))
            verify(window.readOnly)
            verify(window.statusText.indexOf("[READ-ONLY] ") === 0, window.statusText)
            var swatch = findChild(rowOf("accentColor"), "colorEditor0")
            verify(!swatch.enabled)
            support.saveWindowPicture(window, "themeeditor", "modern-read-only")
        }

        function test_pictureOfEverySection() {
            for (var i = 0; i < themeSectionListModel.rowCount(); ++i) {
                var name = themeSectionListModel.data(themeSectionListModel.index(i, 0), 257)
                selectSection(name)
                support.saveWindowPicture(window, "themeeditor", "modern-section-" + name.replace(" ", "-"))
            }
        }
    }
}
