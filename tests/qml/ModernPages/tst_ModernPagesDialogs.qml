import QtQuick 2.15
import QtQuick.Window 2.15
import QtTest 1.15

Item {
    id: root
    width: 540
    height: 812

    property var dialog: null

    function create(file) {
        var component = Qt.createComponent("qrc:/qml/modern/" + file)
        if (component.status !== Component.Ready)
            throw new Error(component.errorString())
        return component.createObject(root)
    }

    function findByName(item, name) {
        var stack = [item]
        while (stack.length > 0) {
            var current = stack.pop()
            if (current.objectName === name)
                return current
            for (var i = 0; i < current.children.length; ++i)
                stack.push(current.children[i])
            if (current.contentItem && current.contentItem !== current && current.contentItem.children)
                stack.push(current.contentItem)
        }
        return null
    }

    TestCase {
        id: test
        when: windowShown
        name: "ModernPagesDialogs"

        function initTestCase() {
            warningGuard.install()
            root.Window.window.requestActivate()
            tryCompare(root.Window.window, "active", true)
            testSupport.setLanguage("en")
        }

        function init() {
            warningGuard.install()
            warningGuard.reset()
            modernUiSettings.darkMode = false
            logger.clear()
            qmlApp.clearCalls()
            uiUtils.clearCalls()
        }

        function cleanup() {
            if (dialog) {
                dialog.destroy()
                dialog = null
            }
            wait(0)
            compare(warningGuard.count, 0, warningGuard.text)
        }

        function openFeedback() {
            dialog = create("FeedbackDialog.qml")
            compare(dialog.objectName, "Feedback")
            dialog.show(false)
            waitForRendering(dialog)
            return dialog
        }

        function typeInto(field, text) {
            field.forceActiveFocus()
            field.selectAll()
            keyClick(Qt.Key_Delete)
            for (var i = 0; i < text.length; ++i) {
                var c = text.charAt(i)
                if (c === "@")
                    keyClick("@", Qt.ShiftModifier)
                else
                    keyClick(c)
            }
        }

        function test_feedbackValidation_data() {
            return [
                { tag: "all valid", title: "abc", email: "me@example.com", description: "eleven char", ok: true },
                { tag: "title too short", title: "ab", email: "me@example.com", description: "eleven char", ok: false, hint: "titleField" },
                { tag: "email without domain", title: "Crash", email: "me@", description: "eleven char", ok: false, hint: "emailField" },
                { tag: "email with blank", title: "Crash", email: "m e@example.com", description: "eleven char", ok: false, hint: "emailField" },
                { tag: "description of ten", title: "Crash", email: "me@example.com", description: "ten chars!", ok: false, hint: "descriptionArea" },
                { tag: "empty", title: "", email: "", description: "", ok: false },
            ]
        }
        function test_feedbackValidation(data) {
            openFeedback()
            dialog.titleText = data.title
            dialog.email = data.email
            dialog.description = data.description
            var submit = findByName(dialog, "submitButton")
            compare(submit.enabled, data.ok)
            if (data.hint)
                compare(findByName(dialog, data.hint).error !== undefined ? findByName(dialog, data.hint).error : !dialog.descriptionValid, true)
            // A disabled Submit sends nothing.
            mouseClick(submit)
            compare(dialog.busy, data.ok)
            if (data.ok)
                tryCompare(dialog, "busy", false, 30000)
        }

        function test_feedbackLimitsAndCounter() {
            openFeedback()
            compare(findByName(dialog, "titleField").maximumLength, env.maxUserNameOrEmailLength)
            compare(findByName(dialog, "emailField").maximumLength, env.maxUserNameOrEmailLength)
            dialog.description = "x".repeat(env.maxFeedbackMessageLength + 5)
            compare(dialog.description.length, env.maxFeedbackMessageLength)
            compare(findByName(dialog, "counter").text,
                    env.maxFeedbackMessageLength + " / " + env.maxFeedbackMessageLength)
            dialog.description = "hello"
            compare(findByName(dialog, "counter").text, "5 / " + env.maxFeedbackMessageLength)
            verify(findByName(dialog, "attachLogsBox").checked)
        }

        function test_feedbackFromKeyboard() {
            verify(testSupport.startBackend(), testSupport.backendError)
            verify(testSupport.backendReset())
            var before = testSupport.feedbackRequests().length
            openFeedback()
            typeInto(findByName(dialog, "titleField"), "Keys")
            typeInto(findByName(dialog, "emailField"), "kb@example.com")
            typeInto(findByName(dialog, "descriptionArea"), "typed from keys")
            // Tab to "Attach logs", Space unticks it; Tab to Submit, Enter sends.
            keyClick(Qt.Key_Tab)
            verify(findByName(dialog, "attachLogsBox").activeFocus)
            keyClick(Qt.Key_Space)
            verify(!dialog.attachLogs)
            var submit = findByName(dialog, "submitButton")
            submit.forceActiveFocus()
            keyClick(Qt.Key_Return)
            verify(dialog.busy)
            tryCompare(dialog, "busy", false, 30000)
            tryCompare(dialog, "shown", false)
            var requests = testSupport.feedbackRequests()
            compare(requests.length, before + 1)
            compare(requests[requests.length - 1].title, "Keys")
            compare(requests[requests.length - 1].logs, undefined)
        }

        function test_feedbackSubmission() {
            verify(testSupport.startBackend(), testSupport.backendError)
            verify(testSupport.backendReset())
            var before = testSupport.feedbackRequests().length
            openFeedback()
            mouseClick(findByName(dialog, "suggestionRadio"))
            compare(dialog.feedbackType, 2)
            dialog.titleText = "Dark mode everywhere"
            dialog.email = "user@example.com"
            dialog.description = "Please make the\ntray menu dark too."
            var submit = findByName(dialog, "submitButton")
            mouseClick(submit)
            verify(dialog.busy)
            verify(!submit.enabled)
            verify(findByName(dialog, "busyIndicator").visible)
            tryCompare(dialog, "busy", false, 30000)
            tryCompare(dialog, "shown", false)
            compare(logger.lines, ["Feedback: Sent"])
            compare(dialog.titleText, "")
            compare(dialog.description, "")
            compare(dialog.email, "user@example.com")
            var requests = testSupport.feedbackRequests()
            compare(requests.length, before + 1)
            var sent = requests[requests.length - 1]
            compare(sent.type, "2")
            compare(sent.title, "Dark mode everywhere")
            compare(sent.description, "Please make the tray menu dark too.")
            compare(sent.replyTo, "user@example.com")
            verify(sent.logs !== undefined)
        }

        function test_feedbackServerError() {
            verify(testSupport.startBackend(), testSupport.backendError)
            verify(testSupport.backendControl("/api/feedback", "fail"))
            openFeedback()
            dialog.titleText = "Crash"
            dialog.email = "user@example.com"
            dialog.description = "It crashes when I connect."
            dialog.attachLogs = false
            mouseClick(findByName(dialog, "submitButton"))
            tryCompare(dialog, "busy", false, 30000)
            verify(dialog.shown)
            compare(logger.lines, ["Feedback: Can't send support message!"])
            compare(dialog.titleText, "Crash")
            verify(findByName(dialog, "errorText").visible)
            verify(findByName(dialog, "submitButton").enabled)
            verify(testSupport.backendReset())
        }

        function test_feedbackEscapeCloses() {
            openFeedback()
            findByName(dialog, "titleField").forceActiveFocus()
            keyClick(Qt.Key_Escape)
            tryCompare(dialog, "shown", false)
        }

        function test_about() {
            dialog = create("AboutDialog.qml")
            dialog.show(false)
            compare(dialog.title, "About")
            compare(findByName(dialog, "versionText").text, "Version " + sysInfo.appVersion())
            var link = findByName(dialog, "websiteLink")
            compare(link.visible, env.wesiteLink() !== "")
            if (link.visible) {
                compare(link.text, env.wesiteLink(false))
                link.forceActiveFocus()
                keyClick(Qt.Key_Return)
                compare(uiUtils.calls.join("|"), "openUrl:" + env.wesiteLink())
            }
        }

        function test_account_data() {
            return [
                { tag: "all rows", values: ["alice", "Active", "2026-12-01", "2025-01-31"], rows: 4 },
                { tag: "empty rows hidden", values: ["bob", "", "", "2025-02-01"], rows: 2 },
            ]
        }
        function test_account(data) {
            qmlApp.setAccount(data.values[0], data.values[1], data.values[2], data.values[3])
            dialog = create("AccountDialog.qml")
            dialog.show(false)
            waitForRendering(dialog)
            var shown = 0
            var stack = [dialog]
            while (stack.length > 0) {
                var item = stack.pop()
                if (item.objectName === "accountRow" && item.visible)
                    shown += 1
                for (var i = 0; i < item.children.length; ++i)
                    stack.push(item.children[i])
            }
            compare(shown, data.rows)
            compare(dialog.userName, data.values[0])
            var link = findByName(dialog, "logoutLink")
            link.forceActiveFocus()
            keyClick(Qt.Key_Space)
            compare(qmlApp.calls.join("|"), "logout")
            tryCompare(dialog, "shown", false)
        }
    }
}
