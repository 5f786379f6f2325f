// The common part of the modern look's window tests: a fresh main window per test
// function, settings reset, and no QML warning allowed.
import QtQuick 2.15
import QtTest 1.15

TestCase {
    id: testCase

    when: windowShown

    function createWindow(properties) {
        var component = Qt.createComponent("qrc:/qml/modern/main.qml")
        compare(component.status, Component.Ready, component.errorString())
        var props = properties || {}
        if (props.splashDuration === undefined)
            props.splashDuration = 10
        var window = createTemporaryObject(component, testCase, props)
        verify(window !== null)
        window.visible = true
        return window
    }

    // A window on its VPN page, active, for keyboard input.
    function createMainWindow(properties) {
        var window = createWindow(properties)
        tryCompare(window, "currentPage", "login")
        window.currentPage = "main"
        window.requestActivate()
        tryVerify(function () { return window.active }, 5000)
        return window
    }

    function init() {
        fixture.resetSettings()
        fixture.setWideMode(false)
        fixture.setDarkMode(false)
        fixture.application.clearCalls()
        fixture.uiUtils.clearCalls()
        fixture.vpnCore.clearCalls()
        fixture.vpnCore.setConnectionState(0)
        qmlWarnings.clear()
    }

    function cleanup() {
        compare(qmlWarnings.count, 0, qmlWarnings.text)
        fixture.setWideMode(false)
    }
}
