// Functions both looks share: creating, showing and hiding dialogs and windows, window
// placement and closing, and the checks of e-mail addresses, IPv4 addresses and log lines.
//
// Import it by its relative path (`import "../shared/Utils.js" as Utils` from a look). The
// main window registers itself once with Utils.setMainWindow(window); objects are then
// created as its children. The script reads the context properties sysInfo and qmlApp.
.import "UtilsState.js" as State

// The main window all created objects belong to.
function setMainWindow(window) {
    State.mainWindow = window
}

function mainWindow() {
    return State.mainWindow
}

// Creates the component of `file` as a child of the main window, unless `object` is
// already given (then returns it). Returns null and logs when it cannot be created.
function createObject(file, object) {
    if (object)
        return object
    var component = Qt.createComponent(file)
    var created = null
    if (component.status === 1 /* Component.Ready */)
        created = component.createObject(State.mainWindow)
    if (!created) {
        console.warn("Cannot create object '%1'".arg(file)
                     + (component.status === 3 /* Component.Error */ ? ": " + component.errorString() : ""))
        return null
    }
    return created
}

// createObject(), then shows the object, animated or not; after an animated show the
// keyboard focus returns to the window.
function createAndShowObject(file, object, animated) {
    var created = createObject(file, object)
    if (!created)
        return null
    if (animated && created.opened !== undefined) {
        var returnFocus = function() {
            created.opened.disconnect(returnFocus)
            var window = created.Window !== undefined && created.Window.window ? created.Window.window
                                                                             : State.mainWindow
            if (window && window.requestActivate)
                window.requestActivate()
        }
        created.opened.connect(returnFocus)
    }
    if (typeof created.show === "function")
        created.show(animated === true)
    else
        created.visible = true
    return created
}

function hideObject(object, animated) {
    if (!object)
        return
    if (typeof object.hide === "function")
        object.hide(animated === true)
    else
        object.visible = false
}

function objectIsVisible(object) {
    return !!object && object.visible === true
}

// Centres the window on the screen (a Screen attached object or one of
// Qt.application.screens); without a screen, on the window's own screen.
function centerApplicationWindow(window, screen) {
    if (!window)
        return
    var target = screen ? screen : window.screen
    if (!target)
        return
    var left = target.virtualX !== undefined ? target.virtualX : 0
    var top = target.virtualY !== undefined ? target.virtualY : 0
    window.x = left + Math.round((target.width - window.width) / 2)
    window.y = top + Math.round((target.height - window.height) / 2)
}

function raiseApplicationWindow(window) {
    if (!window)
        return
    window.visible = true
    window.raise()
    window.requestActivate()
    window.showNormal()
}

// The main window's onClosing: on Ubuntu desktops the close is refused and the window
// minimised instead; in every case the "keeps running" message is scheduled. Pass the
// close event as `close` (or use the return value: false means refused).
function onClosingHandler(window, close) {
    var accepted = true
    if (sysInfo.desktopSessionUbuntu()) {
        accepted = false
        if (window)
            window.showMinimized()
    }
    if (close)
        close.accepted = accepted
    qmlApp.scheduleMinimizedMessage()
    return accepted
}

// Whether `email` (lower-cased) is an e-mail address: a local part of characters other
// than ()[]<>\.,;: blanks @ and ", in dot-separated pieces, or a quoted string; the at
// sign; then an IPv4 literal in square brackets or dot-separated labels of letters,
// digits and hyphens ending in a label of at least two letters.
function emailIsCorrect(email) {
    var pattern = /^(([^<>()\[\]\\.,;:\s@"]+(\.[^<>()\[\]\\.,;:\s@"]+)*)|(".+"))@((\[[0-9]{1,3}\.[0-9]{1,3}\.[0-9]{1,3}\.[0-9]{1,3}\])|(([a-z\-0-9]+\.)+[a-z]{2,}))$/
    return pattern.test(String(email).toLowerCase())
}

// Whether `text` is an IPv4 address: four dot-separated decimal parts, each 0 to 255
// without leading zeros.
function ipAddressIsIPv4(text) {
    var part = "(25[0-5]|2[0-4][0-9]|1[0-9][0-9]|[1-9]?[0-9])"
    return new RegExp("^" + part + "(\\." + part + "){3}$").test(String(text))
}

// The level of a log line from its third blank-separated word: 2 when it contains
// "critical", 1 for "warning", 0 for "info", else (and for fewer than three words) -1.
function logLevel(line) {
    var words = String(line).split(/\s+/).filter(function(word) { return word.length > 0 })
    if (words.length < 3)
        return -1
    var word = words[2]
    if (word.indexOf("critical") >= 0)
        return 2
    if (word.indexOf("warning") >= 0)
        return 1
    if (word.indexOf("info") >= 0)
        return 0
    return -1
}
