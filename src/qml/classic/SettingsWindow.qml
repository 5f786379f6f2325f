// The classic settings window: the shared settings content, with the Authentication
// section, in a fixed-size window titled like the main window. Hiding it saves.
import QtQuick 2.15
import QtQuick.Controls 2.15
import QtQuick.Window 2.15

Window {
    id: window

    readonly property alias content: contentLoader.item
    // The settings content (the shared settings columns).
    property url contentSource: Qt.resolvedUrl("../shared/SettingsItem.qml")

    width: 400
    height: env.windowHeight()
    minimumWidth: width
    maximumWidth: width
    minimumHeight: height
    maximumHeight: height
    flags: Qt.Window | Qt.WindowTitleHint | Qt.WindowSystemMenuHint
           | Qt.WindowCloseButtonHint | Qt.WindowMinimizeButtonHint
    title: sysInfo.appName()
    color: uiStyle.generalBackgroundColor
    visible: false

    function saveData() {
        if (content && content.saveData)
            content.saveData()
    }

    // Puts the window centred over the given window, inside the visible screen area.
    function placeOver(other) {
        var left = other.x + (other.width - width) / 2
        var top = other.y + (other.height - height) / 2
        var screenLeft = other.screen ? other.screen.virtualX : 0
        var screenTop = other.screen ? other.screen.virtualY : 0
        var screenWidth = other.screen ? other.screen.width : Screen.width
        var screenHeight = other.screen ? other.screen.height : Screen.height
        left = Math.min(left, screenLeft + screenWidth - width)
        top = Math.min(top, screenTop + screenHeight - height)
        x = Math.max(0, Math.max(screenLeft, left))
        y = Math.max(0, Math.max(screenTop, top))
    }

    // Opens the window over the main window: a minimised window is restored where it was,
    // an open one is raised after the main window, a closed one is placed and shown.
    function openOver(mainWindow) {
        if (visibility === Window.Minimized) {
            showNormal()
        } else if (visible) {
            mainWindow.raiseMainWindow()
        } else {
            placeOver(mainWindow)
            show()
        }
        raise()
        requestActivate()
    }

    onVisibleChanged: {
        if (!visible)
            saveData()
    }

    Loader {
        id: contentLoader
        anchors.fill: parent
        source: window.contentSource
        focus: true
    }

    Shortcut {
        sequence: StandardKey.Close
        onActivated: window.close()
    }
}
