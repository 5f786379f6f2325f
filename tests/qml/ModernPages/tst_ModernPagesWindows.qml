import QtQuick 2.15
import QtQuick.Window 2.15
import QtTest 1.15

Item {
    id: root
    width: 540
    height: 812

    function create(file, properties) {
        var component = Qt.createComponent("qrc:/qml/modern/" + file)
        if (component.status !== Component.Ready)
            throw new Error(component.errorString())
        return component.createObject(root, properties || {})
    }

    TestCase {
        id: test
        when: windowShown
        name: "ModernPagesWindows"

        property var window: null

        function initTestCase() {
            warningGuard.install()
            root.Window.window.requestActivate()
            tryCompare(root.Window.window, "active", true)
            testSupport.setLanguage("en")
        }

        function init() {
            warningGuard.install()
            warningGuard.reset()
            uiUtils.clearCalls()
        }

        function cleanup() {
            if (window) {
                window.destroy()
                window = null
            }
            wait(0)
            compare(warningGuard.count, 0, warningGuard.text)
        }

        function test_threatSlidesUpAtBottomRight() {
            window = create("ThreatWindow.qml")
            verify(window.flags & Qt.FramelessWindowHint)
            verify(window.flags & Qt.WindowStaysOnTopHint)
            compare(window.title, "Threat secured")
            verify(window.showThreat("malware.example"))
            verify(window.visible)
            verify(window.sliding)
            var start = window.y
            verify(start > window.targetY)
            compare(window.x, window.targetX)
            compare(window.targetX + window.width + window.margin,
                    window.screen.virtualX + Screen.desktopAvailableWidth)
            // 50 pixels every 20 ms.
            tryVerify(function() { return window.y < start }, 1000)
            verify((start - window.y) % 50 === 0 || window.y === window.targetY)
            tryCompare(window, "sliding", false, 5000)
            compare(window.y, window.targetY)
            compare(findChild(window.contentItem, "domainText").text, "malware.example")
        }

        function test_threatIgnoredWhileSlidingOrVisible() {
            window = create("ThreatWindow.qml")
            verify(window.showThreat("first.example"))
            wait(40)
            var y = window.y
            verify(window.sliding)
            verify(!window.showThreat("second.example"))
            compare(findChild(window.contentItem, "domainText").text, "first.example")
            verify(window.y <= y)
            tryCompare(window, "sliding", false, 5000)
            verify(!window.showThreat("third.example"))
            compare(window.domain, "first.example")
            // Closed, the next threat shows again.
            window.close()
            verify(!window.visible)
            verify(window.showThreat("fourth.example"))
            compare(window.domain, "fourth.example")
        }

        function test_threatDraggable() {
            window = create("ThreatWindow.qml")
            window.showThreat("drag.example")
            tryCompare(window, "sliding", false, 5000)
            var x = window.x
            var y = window.y
            var card = window.contentItem.children[0]
            mousePress(card, 200, 150)
            mouseMove(card, 180, 120)
            mouseRelease(card, 180, 120)
            tryVerify(function() { return window.x !== x || window.y !== y })
        }

        function test_threatCloseButton() {
            window = create("ThreatWindow.qml")
            window.showThreat("close.example")
            var button = findChild(window.contentItem, "closeButton")
            verify(button)
            window.requestActivate()
            button.forceActiveFocus()
            testSupport.keyClick(window, Qt.Key_Space)
            tryCompare(window, "visible", false)
        }

        function test_logWindowEscapeCloses() {
            testSupport.setLogWindowPosition(Qt.rect(0, 0, 0, 0))
            testSupport.appendLogLines(30)
            window = create("LogWindow.qml", { transientParent: root.Window.window })
            window.show()
            tryCompare(window, "visible", true)
            compare(window.title, "Log")
            compare(window.minimumWidth, 800)
            compare(window.minimumHeight, 350)
            compare(window.maximumWidth, 1980)
            compare(window.maximumHeight, 1020)
            window.requestActivate()
            tryCompare(window, "active", true)
            testSupport.keyClick(window, Qt.Key_Escape)
            tryCompare(window, "visible", false)
            // Closing stored the geometry.
            compare(testSupport.settingsLogWindowPosition(),
                    window.x + "," + window.y + " " + window.width + "x" + window.height)
        }

        function test_logWindowRestoresGeometry() {
            testSupport.setLogWindowPosition(Qt.rect(40, 60, 900, 400))
            window = create("LogWindow.qml")
            compare(window.width, 900)
            compare(window.height, 400)
            compare(window.x, 40)
            compare(window.y, 60)
        }

        function test_logWindowControls() {
            testSupport.setLogWindowPosition(Qt.rect(0, 0, 0, 0))
            window = create("LogWindow.qml")
            window.show()
            var open = findChild(window.contentItem, "openButton")
            window.requestActivate()
            tryCompare(window, "active", true)
            waitForRendering(window.contentItem)
            open.forceActiveFocus()
            testSupport.keyClick(window, Qt.Key_Space)
            compare(uiUtils.calls.join("|"), "openLogFolder")
            var view = findChild(window.contentItem, "logView")
            verify(window.autoscroll)
            testSupport.appendLogLines(200)
            tryVerify(function() { return view.atYEnd })
            window.autoscroll = false
            view.positionViewAtBeginning()
            testSupport.appendLogLines(50)
            wait(50)
            verify(!view.atYEnd)
        }

        function test_logLineColours_data() {
            return [
                { tag: "critical", line: "2026-12-14 02:10:00\tcritical\tVpnCore: x", index: 2 },
                { tag: "warning", line: "2026-12-14 02:10:00\twarning\tVpnCore: x", index: 1 },
                { tag: "info", line: "2026-12-14 02:10:00\tinfo\tVpnCore: x", index: 0 },
                { tag: "other", line: "plain", index: 3 },
            ]
        }
        function test_logLineColours(data) {
            window = create("LogWindow.qml")
            compare(window.lineColor(data.line), window.levelColors[data.index])
        }
    }
}
