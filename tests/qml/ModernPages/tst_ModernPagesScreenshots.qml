// Renders the server list page, the dialogs and the small windows of the modern look into
// build/screenshots/modern-pages/NAME-WIDTH-MODE[-LANGUAGE].png, in slim and wide widths and
// light and dark modes, and in Russian and French (the longest translations).
import QtQuick 2.15
import QtQuick.Window 2.15
import QtTest 1.15

Item {
    id: root
    width: 1440
    height: 812

    Rectangle {
        id: stage
        width: 540
        height: 812
        color: nStyle.appBackgroundColor

        // The wide window's left panel (slim: the whole window).
        Item {
            id: panel
            x: modernUiSettings.wideMode ? 16 : 0
            y: modernUiSettings.wideMode ? 16 : 0
            width: modernUiSettings.wideMode ? 460 : stage.width
            height: modernUiSettings.wideMode ? stage.height - 32 : stage.height
        }
    }

    TestCase {
        id: test
        when: windowShown
        name: "ModernPagesScreenshots"

        readonly property string folder: testSupport.screenshotDir

        function initTestCase() {
            warningGuard.install()
            root.Window.window.requestActivate()
            tryCompare(root.Window.window, "active", true)
            testSupport.setFavorites(["192.0.2.20", "203.0.113.40"])
            testSupport.loadDevelopmentServers()
            testSupport.addRecentServer("192.0.2.11")
            testSupport.addRecentServer("198.51.100.30")
            qmlApp.setAccount("alice.example", "Active", "2026-12-01 10:42:00", "2025-01-31 08:00:00")
        }
        function init() {
            warningGuard.install()
            warningGuard.reset()
        }
        function cleanupTestCase() {
            testSupport.setLanguage("en")
            modernUiSettings.wideMode = false
            modernUiSettings.darkMode = false
        }
        function cleanup() {
            compare(warningGuard.count, 0, warningGuard.text)
        }

        function variants() {
            var result = []
            var widths = ["slim", "wide"]
            var modes = ["light", "dark"]
            for (var w = 0; w < widths.length; ++w)
                for (var m = 0; m < modes.length; ++m)
                    result.push({ tag: widths[w] + "-" + modes[m], width: widths[w], mode: modes[m], language: "en" })
            result.push({ tag: "slim-light-ru", width: "slim", mode: "light", language: "ru" })
            result.push({ tag: "wide-dark-fr", width: "wide", mode: "dark", language: "fr" })
            result.push({ tag: "slim-dark-fr", width: "slim", mode: "dark", language: "fr" })
            return result
        }
        function setVariant(data) {
            verify(testSupport.setLanguage(data.language), data.language)
            modernUiSettings.wideMode = data.width === "wide"
            modernUiSettings.darkMode = data.mode === "dark"
            stage.width = data.width === "wide" ? 1440 : 540
        }
        function fileName(name, data) {
            return folder + "/" + name + "-" + data.width + "-" + data.mode
                    + (data.language !== "en" ? "-" + data.language : "") + ".png"
        }
        function save(item, name, data) {
            waitForRendering(item)
            wait(50)
            var image = grabImage(item)
            image.save(fileName(name, data))
        }
        function create(file, parent) {
            var component = Qt.createComponent("qrc:/qml/modern/" + file)
            compare(component.status, Component.Ready, component.errorString())
            return component.createObject(parent)
        }

        function test_serverList_data() { return variants() }
        function test_serverList(data) {
            setVariant(data)
            var page = create("ServerListPage.qml", panel)
            page.anchors.fill = panel
            var shots = [
                { tab: 0, phrase: "", name: "server-list-recommended" },
                { tab: 1, phrase: "", name: "server-list-all" },
                { tab: 2, phrase: "", name: "server-list-recent" },
                { tab: 1, phrase: "a", name: "server-list-all-search" },
                { tab: 1, phrase: "zzz", name: "server-list-all-nothing" },
            ]
            for (var i = 0; i < shots.length; ++i) {
                page.selectTab(shots[i].tab)
                page.searchPhrase = shots[i].phrase
                if (shots[i].tab === 1 && shots[i].phrase === "") {
                    serverListModel.collapseAll()
                    serverListModel.expandCurrentItem(serverListModel.data(serverListModel.index(0, 0), 256), true)
                }
                if (shots[i].tab === 2)
                    recentServersModel.expandAll()
                save(stage, shots[i].name, data)
            }
            page.searchPhrase = ""
            page.destroy()
            serverListModel.collapseAll()
            wait(0)
        }

        function test_dialogs_data() { return variants() }
        function test_dialogs(data) {
            setVariant(data)
            var about = create("AboutDialog.qml", stage)
            about.show(false)
            save(stage, "about", data)
            about.destroy()

            var account = create("AccountDialog.qml", stage)
            account.show(false)
            save(stage, "account", data)
            account.destroy()

            var feedback = create("FeedbackDialog.qml", stage)
            feedback.show(false)
            save(stage, "feedback", data)
            feedback.titleText = "ab"
            feedback.email = "me@example"
            feedback.description = "Too short"
            save(stage, "feedback-errors", data)
            feedback.titleText = "Crash when connecting"
            feedback.email = "me@example.com"
            feedback.description = "The program closes when I connect to a server in Japan over TCP."
            feedback.busy = true
            save(stage, "feedback-busy", data)
            feedback.busy = false
            feedback.destroy()
            wait(0)
        }

        function test_windows_data() { return variants() }
        function test_windows(data) {
            setVariant(data)
            var threat = create("ThreatWindow.qml", root)
            threat.showThreat("malware-download.example.net")
            tryCompare(threat, "sliding", false, 5000)
            save(threat.contentItem, "threat", data)
            threat.destroy()

            testSupport.setLogWindowPosition(Qt.rect(0, 0, 0, 0))
            testSupport.appendLogLines(40)
            var log = create("LogWindow.qml", root)
            log.show()
            tryCompare(log, "visible", true)
            save(log.contentItem, "log", data)
            log.close()
            log.destroy()
            wait(0)
        }
    }
}
