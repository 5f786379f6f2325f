// The classic settings window: opened centred over the main window and inside the
// visible screen, restored (not moved) when minimised, only raised when already open,
// and saving when it hides.
import QtQuick 2.15
import QtQuick.Window 2.15
import QtTest 1.2

Item {
    id: top
    width: 100
    height: 100

    Window {
        id: mainWindow
        property int raised: 0
        function raiseMainWindow() { raised += 1 }
        width: 400
        height: 650
    }

    TestCase {
        name: "ClassicSettingsWindow"
        when: windowShown

        function init() {
            support.startCapture()
            mainWindow.raised = 0
            mainWindow.x = 200
            mainWindow.y = 100
        }

        function cleanup() {
            compare(support.takeQmlWarnings(), [], "QML warnings")
        }

        function create() {
            var component = Qt.createComponent("qrc:/qml/classic/SettingsWindow.qml")
            compare(component.status, Component.Ready, component.errorString())
            var window = createTemporaryObject(component, top,
                                               {contentSource: Qt.resolvedUrl("SettingsStub.qml")})
            verify(window)
            return window
        }

        function test_openedCentredOverTheMainWindow() {
            var window = create()
            window.openOver(mainWindow)
            verify(window.visible)
            compare(window.x, 200)
            compare(window.y, 100)
            compare(window.width, 400)
            compare(window.height, 650)
            compare(window.title, sysInfo.appName())
        }

        function test_movedIntoTheVisibleScreen_data() {
            return [
                {tag: "left of the screen", x: -300, y: 50},
                {tag: "above the screen", x: 100, y: -500},
                {tag: "right of the screen", x: 5000, y: 50},
                {tag: "below the screen", x: 100, y: 5000}
            ]
        }

        function test_movedIntoTheVisibleScreen(data) {
            var window = create()
            mainWindow.x = data.x
            mainWindow.y = data.y
            window.openOver(mainWindow)
            verify(window.x >= 0 && window.y >= 0, window.x + "," + window.y)
            verify(window.x + window.width <= Screen.width || window.x === 0, window.x)
            verify(window.y + window.height <= Screen.height || window.y === 0, window.y)
        }

        function test_minimisedWindowIsRestoredNotMoved() {
            var window = create()
            window.openOver(mainWindow)
            window.x = 321
            window.y = 123
            window.showMinimized()
            tryCompare(window, "visibility", Window.Minimized)
            mainWindow.x = 600
            window.openOver(mainWindow)
            verify(window.visibility !== Window.Minimized)
            compare(window.x, 321)
            compare(window.y, 123)
            compare(mainWindow.raised, 0)
        }

        function test_openWindowIsOnlyRaised() {
            var window = create()
            window.openOver(mainWindow)
            window.x = 321
            mainWindow.x = 700
            window.openOver(mainWindow)
            compare(mainWindow.raised, 1)
            compare(window.x, 321)
        }

        function test_hidingSaves() {
            var window = create()
            window.openOver(mainWindow)
            compare(window.content.saves, 0)
            window.close()
            tryCompare(window, "visible", false)
            compare(window.content.saves, 1)
        }
    }
}
