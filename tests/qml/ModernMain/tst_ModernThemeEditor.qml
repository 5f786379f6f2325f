// Theme-editor mode: the modern theme editor opens beside the main window when the
// window is first shown, as a window of its own.
import QtQuick 2.15
import QtTest 1.15

ModernWindowTestCase {
    name: "ModernThemeEditor"

    function cleanup() {
        testEnv.unset("THEMEDITOR")
        fixture.setWideMode(false)
        compare(qmlWarnings.count, 0, qmlWarnings.text)
    }

    function test_themeWindow_data() {
        return [
            {tag: "normal mode", themeEditor: false},
            {tag: "theme-editor mode", themeEditor: true}
        ]
    }

    function test_themeWindow(data) {
        if (data.themeEditor) {
            testEnv.set("THEMEDITOR", "true")
            // The editor shows the pictures of the theme's folder.
            var file = theme.brandingFileName()
            verify(testEnv.copyResource(":/resources/icons/n/background.png",
                                        file.substring(0, file.lastIndexOf("/"))
                                        + "/resources/icons/n/background.png"))
        }
        var window = createWindow()
        tryVerify(function() { return window.visible })
        compare(window.themeWindow !== null, data.themeEditor, "theme editor window")
        if (!data.themeEditor)
            return
        compare(window.themeWindow.objectName, "NThemeWindow")
        compare(window.themeWindow.mainWindow, window)
        tryVerify(function() { return window.themeWindow.visible })
        compare(window.themeWindow.x, window.x + window.width + 10)
        compare(window.themeWindow.transientParent, window)
        window.themeWindow.destroy()
    }
}
