// The login flow of the modern look against the development backend.
import QtQuick 2.15
import QtTest 1.15

ModernWindowTestCase {
    name: "ModernLogin"

    function typeText(item, text) {
        mouseClick(item)
        tryVerify(function () { return item.activeFocus })
        for (var i = 0; i < text.length; ++i)
            keyClick(text[i])
    }

    function test_splashLeadsToLogin() {
        var window = createWindow({ splashDuration: 300 })
        compare(window.currentPage, "splash")
        verify(window.splashPage.visible)
        tryCompare(window, "currentPage", "login", 3000)
        verify(window.loginPage.visible)
        verify(!window.splashPage.visible)
        compare(fixture.application.count("loginPassed"), 0)
    }

    function test_emptyFields_data() {
        return [
            { tag: "both empty", user: "", password: "" },
            { tag: "no password", user: "demo", password: "" },
            { tag: "no user name", user: "", password: "demo" }
        ]
    }

    function test_emptyFields(data) {
        var window = createWindow()
        tryCompare(window, "currentPage", "login")
        var page = window.loginPage
        page.userNameField.text = data.user
        page.passwordField.text = data.password
        mouseClick(page.loginButton)
        compare(page.errorText, "The username or password is not correct")
        verify(!page.busy)
        compare(page.userNameField.text, data.user)
        compare(page.passwordField.text, data.password)
        compare(window.currentPage, "login")
    }

    function test_wrongPasswordShowsServerText() {
        var window = createWindow()
        tryCompare(window, "currentPage", "login")
        window.requestActivate()
        tryVerify(function () { return window.active })
        var page = window.loginPage
        typeText(page.userNameField, "demo")
        typeText(page.passwordField, "wrong")
        mouseClick(page.loginButton)
        verify(page.busy)
        tryVerify(function () { return !page.busy }, 15000)
        // The server's text, as the API client passes it on (without the final full stop).
        compare(page.errorText, "Invalid username or password")
        compare(page.userNameField.text, "demo")
        compare(page.passwordField.text, "wrong")
        compare(window.currentPage, "login")
        compare(fixture.storedUserName(), "")
        compare(fixture.application.count("loginPassed"), 0)
    }

    // The page sends the fields exactly as typed: "demo" logs in with "demo", and any
    // white space around or inside either is part of the credential and refused.
    function test_credentialsSentAsTyped_data() {
        return [
            { tag: "trailing space in the password", user: "demo", password: "demo " },
            { tag: "leading space in the password", user: "demo", password: " demo" },
            { tag: "space inside the password", user: "demo", password: "de mo" },
            { tag: "leading space in the user name", user: " demo", password: "demo" },
            { tag: "trailing tab in the user name", user: "demo\t", password: "demo" }
        ]
    }

    function test_credentialsSentAsTyped(data) {
        var window = createWindow()
        tryCompare(window, "currentPage", "login")
        var page = window.loginPage
        page.userNameField.text = data.user
        page.passwordField.text = data.password
        mouseClick(page.loginButton)
        verify(page.busy)
        tryVerify(function () { return !page.busy }, 15000)
        compare(page.errorText, "Invalid username or password")
        compare(page.userNameField.text, data.user)
        compare(page.passwordField.text, data.password)
        compare(window.currentPage, "login")
        compare(fixture.storedPassword(), "")
    }

    function test_successStoresCredentials() {
        var window = createWindow()
        tryCompare(window, "currentPage", "login")
        window.requestActivate()
        tryVerify(function () { return window.active })
        var page = window.loginPage
        typeText(page.userNameField, "demo")
        typeText(page.passwordField, "demo")
        keyClick(Qt.Key_Return)
        tryCompare(window, "currentPage", "main", 15000)
        compare(page.errorText, "")
        compare(fixture.storedUserName(), "demo")
        compare(fixture.storedPassword(), "demo")
        compare(fixture.application.count("loginPassed"), 1)
        compare(fixture.application.count("checkForNewUpdate"), 1)
        // Leaving the page clears the fields.
        compare(page.userNameField.text, "")
        compare(page.passwordField.text, "")
    }

    function test_rememberMeLogsInWithoutClick() {
        fixture.setCredentials("demo", "demo")
        fixture.setRememberMe(true)
        var window = createWindow()
        tryCompare(window, "currentPage", "main", 15000)
        compare(fixture.application.count("loginPassed"), 1)
        verify(modernUiSettings.rememberMe)
    }

    function test_rememberMeOffFillsNothing() {
        fixture.setCredentials("demo", "demo")
        fixture.setRememberMe(false)
        var window = createWindow()
        tryCompare(window, "currentPage", "login")
        wait(200)
        compare(window.loginPage.userNameField.text, "")
        compare(window.currentPage, "login")
    }

    function test_rememberMeStoredWhenPageHides() {
        var window = createWindow()
        tryCompare(window, "currentPage", "login")
        var page = window.loginPage
        verify(!page.rememberMeBox.checked)
        mouseClick(page.rememberMeBox)
        verify(page.rememberMeBox.checked)
        page.userNameField.text = "demo"
        page.passwordField.text = "demo"
        mouseClick(page.loginButton)
        tryCompare(window, "currentPage", "main", 15000)
        verify(modernUiSettings.rememberMe)
    }

    function test_tabOrder() {
        var window = createWindow()
        tryCompare(window, "currentPage", "login")
        window.requestActivate()
        tryVerify(function () { return window.active })
        var page = window.loginPage
        page.userNameField.forceActiveFocus()
        keyClick(Qt.Key_Tab)
        verify(page.passwordField.activeFocus)
        keyClick(Qt.Key_Tab)
        verify(page.rememberMeBox.activeFocus)
        keyClick(Qt.Key_Space)
        verify(page.rememberMeBox.checked)
        keyClick(Qt.Key_Tab)
        verify(page.loginButton.activeFocus)
        // Enter on the button logs in (here with empty fields: the error text).
        keyClick(Qt.Key_Return)
        compare(page.errorText, "The username or password is not correct")
    }

    function test_gotoLoginPage() {
        var window = createMainWindow()
        window.openSettings()
        window.gotoLoginPage()
        compare(window.currentPage, "login")
        verify(!window.settingsOpen)
        verify(window.loginPage.visible)
    }
}
