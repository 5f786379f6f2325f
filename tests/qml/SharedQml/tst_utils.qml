// The functions of Utils.js.
import QtQuick 2.15
import QtQuick.Window 2.15
import QtTest 1.15
import "qrc:/qml/shared/Utils.js" as Utils

Item {
    id: root
    width: 400
    height: 300

    QtObject {
        id: closeEvent
        property bool accepted: true
    }

    TestCase {
        name: "Utils"
        when: windowShown

        function initTestCase() {
            compare(testSupport.takeWarnings(), [])
        }

        function init() {
            compare(testSupport.takeWarnings(), [])
            standIns.reset()
        }
        function cleanup() {
            compare(testSupport.takeWarnings(), [])
            compare(testSupport.takeUnmetExpectations(), [])
        }

        function test_emailIsCorrect_data() {
            return [
                { tag: "plain", email: "user@example.com", valid: true },
                { tag: "upper case", email: "User.Name@Example.COM", valid: true },
                { tag: "dotted local part", email: "first.last@mail.example.org", valid: true },
                { tag: "plus and hyphen", email: "a+b-c@sub-domain.example.de", valid: true },
                { tag: "quoted local part", email: "\"john doe\"@example.com", valid: true },
                { tag: "ip literal", email: "user@[192.168.0.1]", valid: true },
                { tag: "digits in labels", email: "x@1mail2.co", valid: true },
                { tag: "empty", email: "", valid: false },
                { tag: "no at sign", email: "user.example.com", valid: false },
                { tag: "two at signs", email: "a@b@example.com", valid: false },
                { tag: "no domain", email: "user@", valid: false },
                { tag: "no local part", email: "@example.com", valid: false },
                { tag: "one-letter top label", email: "user@example.c", valid: false },
                { tag: "digit top label", email: "user@example.c0m", valid: false },
                { tag: "no top label", email: "user@localhost", valid: false },
                { tag: "leading dot", email: ".user@example.com", valid: false },
                { tag: "double dot", email: "us..er@example.com", valid: false },
                { tag: "trailing dot local", email: "user.@example.com", valid: false },
                { tag: "blank inside", email: "us er@example.com", valid: false },
                { tag: "comma", email: "us,er@example.com", valid: false },
                { tag: "angle bracket", email: "<user>@example.com", valid: false },
                { tag: "backslash", email: "us\\er@example.com", valid: false },
                { tag: "underscore in domain", email: "user@exa_mple.com", valid: false },
                { tag: "ip literal without brackets", email: "user@192.168.0.1", valid: false },
                { tag: "ip literal too long part", email: "user@[1921.168.0.1]", valid: false },
                { tag: "trailing blank", email: "user@example.com ", valid: false },
            ]
        }
        function test_emailIsCorrect(data) {
            compare(Utils.emailIsCorrect(data.email), data.valid)
        }

        function test_ipAddressIsIPv4_data() {
            return [
                { tag: "zeros", text: "0.0.0.0", valid: true },
                { tag: "broadcast", text: "255.255.255.255", valid: true },
                { tag: "usual", text: "192.168.1.10", valid: true },
                { tag: "dns", text: "8.8.4.4", valid: true },
                { tag: "two digits", text: "10.20.30.99", valid: true },
                { tag: "above 255", text: "256.1.1.1", valid: false },
                { tag: "299", text: "1.1.1.299", valid: false },
                { tag: "leading zero", text: "01.2.3.4", valid: false },
                { tag: "leading zeros 00", text: "1.2.3.00", valid: false },
                { tag: "three parts", text: "1.2.3", valid: false },
                { tag: "five parts", text: "1.2.3.4.5", valid: false },
                { tag: "trailing dot", text: "1.2.3.4.", valid: false },
                { tag: "empty part", text: "1..3.4", valid: false },
                { tag: "letters", text: "a.b.c.d", valid: false },
                { tag: "blank", text: " 1.2.3.4", valid: false },
                { tag: "sign", text: "1.2.3.-4", valid: false },
                { tag: "ipv6", text: "::1", valid: false },
                { tag: "empty", text: "", valid: false },
            ]
        }
        function test_ipAddressIsIPv4(data) {
            compare(Utils.ipAddressIsIPv4(data.text), data.valid)
        }

        function test_logLevel_data() {
            return [
                { tag: "info", line: "2026-12-14 02:10:00\tinfo\tApplication: Started", level: 0 },
                { tag: "warning", line: "2026-12-14 02:10:00\twarning\tVpnCore: retry", level: 1 },
                { tag: "critical", line: "2026-12-14 02:10:00\tcritical\tApplication: failed", level: 2 },
                { tag: "fatal", line: "2026-12-14 02:10:00\tfatal\tboom", level: -1 },
                { tag: "debug", line: "2026-12-14 02:10:00\tdebug\tx", level: -1 },
                { tag: "word containing critical", line: "a b xcriticalx d", level: 2 },
                { tag: "blanks instead of tabs", line: "2026-12-14 02:10:00 warning text", level: 1 },
                { tag: "level only in message", line: "2026-12-14 02:10:00\tinfo\tcritical warning", level: 0 },
                { tag: "exactly three words", line: "a b info", level: 0 },
                { tag: "two words", line: "2026-12-14 critical", level: -1 },
                { tag: "one word", line: "critical", level: -1 },
                { tag: "empty", line: "", level: -1 },
                { tag: "leading blanks", line: "   2026-12-14 02:10:00 critical x", level: 2 },
            ]
        }
        function test_logLevel(data) {
            compare(Utils.logLevel(data.line), data.level)
        }

        function test_createObjectReturnsGivenObject() {
            compare(Utils.createObject("qrc:/does/not/exist.qml", root), root)
        }

        function test_createObjectLogsFailure() {
            testSupport.expectWarning("Cannot create object 'qrc:/does/not/exist.qml'")
            compare(Utils.createObject("qrc:/does/not/exist.qml", null), null)
        }

        function test_createShowHide() {
            Utils.setMainWindow(root)
            var dialog = Utils.createAndShowObject("qrc:/qml/modern/n.controls/NDialog.qml", null, false)
            verify(dialog !== null)
            compare(dialog.parent, root)
            verify(Utils.objectIsVisible(dialog))
            Utils.hideObject(dialog, false)
            verify(!Utils.objectIsVisible(dialog))
            compare(Utils.createAndShowObject("", dialog, true), dialog)
            verify(Utils.objectIsVisible(dialog))
            tryCompare(dialog, "progress", 1)
            Utils.hideObject(dialog, true)
            tryVerify(function() { return !Utils.objectIsVisible(dialog) })
            verify(!Utils.objectIsVisible(null))
            dialog.destroy()
            Utils.setMainWindow(null)
        }

        function test_onClosingHandler_data() {
            return [
                { tag: "ubuntu refuses", ubuntu: true, accepted: false },
                { tag: "other desktops close", ubuntu: false, accepted: true },
            ]
        }
        function test_onClosingHandler(data) {
            sysInfo.ubuntu = data.ubuntu
            closeEvent.accepted = true
            var window = { minimized: false, showMinimized: function() { this.minimized = true } }
            compare(Utils.onClosingHandler(window, closeEvent), data.accepted)
            compare(closeEvent.accepted, data.accepted)
            compare(window.minimized, data.ubuntu)
            compare(qmlApp.calls, ["scheduleMinimizedMessage"])
        }

        function test_centerApplicationWindow() {
            var window = { x: 0, y: 0, width: 540, height: 812 }
            Utils.centerApplicationWindow(window, { virtualX: 100, virtualY: 10, width: 1280, height: 1024 })
            compare(window.x, 100 + 370)
            compare(window.y, 10 + 106)
        }
    }
}
