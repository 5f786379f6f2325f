// The windows the application object opens: the critical message (its Close ends the
// program with exit code -1) and the new-version question (Escape skips, Enter updates).
import QtQuick 2.15
import QtQuick.Window 2.15
import QtTest 1.15

Item {
    id: root
    width: 200
    height: 100

    TestCase {
        name: "Windows"
        when: windowShown

        function initTestCase() {
            compare(testSupport.takeWarnings(), [])
        }

        function init() {
            compare(testSupport.takeWarnings(), [])
            standIns.reset()
            testSupport.setDarkMode(false)
        }
        function cleanup() {
            compare(testSupport.takeWarnings(), [])
            compare(testSupport.takeUnmetExpectations(), [])
            testSupport.setDarkMode(false)
            testSupport.setLanguage("en")
        }

        function createWindow(file) {
            var component = Qt.createComponent("qrc:/qml/shared/" + file)
            compare(component.status, Component.Ready, component.errorString())
            var window = component.createObject(root)
            verify(window !== null)
            tryCompare(window, "visible", true)
            window.requestActivate()
            tryCompare(window, "active", true)
            return window
        }

        function findByName(item, name) {
            if (item.objectName === name)
                return item
            for (var i = 0; i < item.children.length; ++i) {
                var found = findByName(item.children[i], name)
                if (found)
                    return found
            }
            return null
        }

        function test_criticalCloseButtonExitsWithMinusOne() {
            var window = createWindow("CriticalMessageWindow.qml")
            window.setMessage("Installation is not valid!")
            compare(window.modality, Qt.ApplicationModal)
            var close = findByName(window.contentItem, "closeButton")
            verify(close)
            compare(close.text, "Close")
            mouseClick(close)
            compare(testSupport.exitCode, -1)
            window.destroy()
        }

        function test_criticalClosingTheWindowExitsWithMinusOne() {
            var window = createWindow("CriticalMessageWindow.qml")
            window.close()
            compare(testSupport.exitCode, -1)
            window.destroy()
        }

        function test_criticalShowLogs() {
            var window = createWindow("CriticalMessageWindow.qml")
            var showLogs = findByName(window.contentItem, "showLogsButton")
            mouseClick(showLogs)
            compare(uiUtils.calls, ["openLogFolder"])
            window.destroy()
        }

        function test_newVersionKeys_data() {
            return [
                { tag: "Escape skips", key: Qt.Key_Escape, calls: [] },
                { tag: "Return updates", key: Qt.Key_Return, calls: ["startUpdateProcess"] },
                { tag: "Enter updates", key: Qt.Key_Enter, calls: ["startUpdateProcess"] },
            ]
        }
        function test_newVersionKeys(data) {
            var window = createWindow("NewVersionNotificationWindow.qml")
            window.setVersion("2.4.1")
            compare(window.title, "Varnel VPN")
            compare(window.modality, Qt.ApplicationModal)
            keyClick(data.key)
            tryCompare(window, "visible", false)
            compare(qmlApp.calls, data.calls)
            window.destroy()
        }

        function test_newVersionButtons_data() {
            return [
                { tag: "Skip", button: "skipButton", calls: [] },
                { tag: "Update", button: "updateButton", calls: ["startUpdateProcess"] },
            ]
        }
        function test_newVersionButtons(data) {
            var window = createWindow("NewVersionNotificationWindow.qml")
            mouseClick(findByName(window.contentItem, data.button))
            tryCompare(window, "visible", false)
            compare(qmlApp.calls, data.calls)
            window.destroy()
        }

        function test_screenshots_data() {
            return [
                { tag: "light", dark: false, lang: "en" },
                { tag: "dark", dark: true, lang: "en" },
                { tag: "ru", dark: false, lang: "ru" },
                { tag: "fr", dark: true, lang: "fr" },
            ]
        }
        function test_screenshots(data) {
            testSupport.setDarkMode(data.dark)
            verify(testSupport.setLanguage(data.lang))
            var critical = createWindow("CriticalMessageWindow.qml")
            critical.setMessage("Settings are not writeable! Check config file!")
            wait(150)
            verify(testSupport.saveWindow(critical, "critical-message-" + data.tag + ".png") !== "")
            critical.destroy()
            var newVersion = createWindow("NewVersionNotificationWindow.qml")
            newVersion.setVersion("2.4.1")
            wait(150)
            verify(testSupport.saveWindow(newVersion, "new-version-" + data.tag + ".png") !== "")
            newVersion.destroy()
        }
    }
}
