// The login page of the modern look: user name, password, "Remember me", the login
// button with its busy state, the server's error text, and the sign-up and
// forgot-password links of the edition.
import QtQuick 2.15
import QtQuick.Controls 2.15

Rectangle {
    id: page

    // Wide layout: the brand's welcome picture on the left half.
    property bool wide: false
    property bool busy: false
    property string errorText
    readonly property alias userNameField: userNameField
    readonly property alias passwordField: passwordField
    readonly property alias rememberMeBox: rememberMeBox
    readonly property alias loginButton: loginButton

    // The login succeeded and the credentials are stored.
    signal loginPassed()

    color: nStyle.generalBackgroundColor

    function login() {
        if (busy)
            return
        if (userNameField.text === "" || passwordField.text === "") {
            setErrorText(qsTr("The username or password is not correct"))
            return
        }
        busy = true
        setErrorText("")
        networkApi.api2Login(userNameField.text, passwordField.text)
    }

    // Shows an error text; one wider than the page loses its last two characters until
    // it fits.
    function setErrorText(text) {
        errorMetrics.text = text
        while (errorMetrics.text.length > 0 && errorMetrics.width > errorLabel.width)
            errorMetrics.text = errorMetrics.text.slice(0, -2)
        errorText = errorMetrics.text
    }

    function rememberedLogin() {
        if (!modernUiSettings.rememberMe)
            return
        userNameField.text = settings.userName
        passwordField.text = settings.password
        if (userNameField.text !== "" && passwordField.text !== "")
            login()
    }

    onVisibleChanged: {
        if (visible) {
            rememberMeBox.checked = modernUiSettings.rememberMe
            rememberedLogin()
            if (!busy)
                userNameField.forceActiveFocus()
        } else {
            userNameField.text = ""
            passwordField.text = ""
            modernUiSettings.rememberMe = rememberMeBox.checked
        }
    }

    Connections {
        target: networkApi
        function onRequestLoginFinished(errorMessage) {
            if (!page.busy)
                return
            page.busy = false
            page.setErrorText(errorMessage)
            if (errorMessage !== "")
                return
            settings.userName = userNameField.text
            settings.password = passwordField.text
            settings.saveGeneralSettings()
            page.loginPassed()
            qmlApp.loginPassed()
        }
    }

    TextMetrics {
        id: errorMetrics
        font: errorLabel.font
    }

    Rectangle {
        id: brandPanel
        visible: page.wide
        width: page.wide ? page.width / 2 : 0
        height: page.height
        gradient: Gradient {
            GradientStop { position: 0.0; color: nStyle.brandGradientColor }
            GradientStop { position: 1.0; color: nStyle.menuColor }
        }
        Column {
            anchors.centerIn: parent
            width: parent.width - 96
            spacing: 28
            Image {
                anchors.horizontalCenter: parent.horizontalCenter
                width: Math.min(parent.width, 420)
                height: width * 3 / 4
                fillMode: Image.PreserveAspectFit
                source: "qrc:/resources/icons/n/darkmode/welcome.png"
            }
            Text {
                textFormat: Text.PlainText
                width: parent.width
                horizontalAlignment: Text.AlignHCenter
                text: sysInfo.appName()
                color: "white"
                font.pixelSize: nStyle.fontSizeDisplay
                font.weight: Font.Bold
                elide: Text.ElideRight
            }
        }
    }

    Flickable {
        anchors.top: parent.top
        anchors.bottom: parent.bottom
        anchors.right: parent.right
        anchors.left: brandPanel.right
        contentHeight: Math.max(height, form.implicitHeight + 64)
        boundsBehavior: Flickable.StopAtBounds
        clip: true

        Column {
            id: form
            width: Math.min(400, page.width - 64)
            anchors.horizontalCenter: parent.horizontalCenter
            y: Math.max(32, (parent.height - implicitHeight) / 2)
            spacing: 14

            Image {
                anchors.horizontalCenter: parent.horizontalCenter
                width: Math.min(parent.width, 260)
                height: width * 3 / 4
                fillMode: Image.PreserveAspectFit
                source: nStyle.embeddedIconSource("login")
            }
            Text {
                textFormat: Text.PlainText
                width: parent.width
                horizontalAlignment: Text.AlignHCenter
                text: qsTr("Login to your account")
                color: nStyle.primaryBlackColor
                font.pixelSize: nStyle.fontSizeLargeTitle
                font.weight: Font.Bold
                wrapMode: Text.Wrap
            }
            Item { width: 1; height: 4 }

            LoginTextField {
                id: userNameField
                objectName: "userNameField"
                width: parent.width
                placeholderText: qsTr("Username")
                iconName: "user"
                enabled: !page.busy
                KeyNavigation.tab: passwordField
                onAccepted: passwordField.forceActiveFocus()
            }
            // Qt gives a password field no accessible name of its own: the named group
            // around it is what a screen reader says when the field takes the focus.
            Item {
                objectName: "passwordGroup"
                width: parent.width
                height: passwordField.height
                Accessible.role: Accessible.Grouping
                Accessible.name: passwordField.placeholderText

                LoginTextField {
                    id: passwordField
                    objectName: "passwordField"
                    width: parent.width
                    placeholderText: qsTr("Password")
                    iconName: "lock"
                    password: true
                    enabled: !page.busy
                    KeyNavigation.tab: rememberMeBox
                    onAccepted: page.login()
                }
            }

            CheckBox {
                id: rememberMeBox
                objectName: "rememberMeBox"
                text: qsTr("Remember me")
                checked: modernUiSettings.rememberMe
                enabled: !page.busy
                padding: 0
                Accessible.name: text
                KeyNavigation.tab: loginButton
                Keys.onReturnPressed: toggle()
                indicator: Rectangle {
                    x: rememberMeBox.leftPadding
                    anchors.verticalCenter: parent.verticalCenter
                    width: 20
                    height: 20
                    radius: 5
                    color: rememberMeBox.checked ? nStyle.accentColor : "transparent"
                    border.width: rememberMeBox.visualFocus ? 2 : 1.5
                    border.color: rememberMeBox.checked || rememberMeBox.visualFocus ? nStyle.accentColor
                                                                                     : nStyle.gray02Color
                    Image {
                        anchors.centerIn: parent
                        visible: rememberMeBox.checked
                        source: "qrc:/resources/icons/n/darkmode/check.png"
                        sourceSize: Qt.size(16, 16)
                    }
                }
                contentItem: Text {
                    textFormat: Text.PlainText
                    leftPadding: 30
                    text: rememberMeBox.text
                    color: nStyle.primaryBlackColor
                    font.pixelSize: nStyle.fontSizeBody
                    verticalAlignment: Text.AlignVCenter
                }
            }

            Text {
                id: errorLabel
                textFormat: Text.PlainText
                objectName: "errorLabel"
                width: parent.width
                height: text === "" ? 0 : implicitHeight
                text: page.errorText
                color: nStyle.errorColor
                Accessible.role: Accessible.StaticText
                Accessible.name: text
                font.pixelSize: nStyle.fontSizeBody
                font.weight: Font.Medium
                horizontalAlignment: Text.AlignHCenter
            }

            Button {
                id: loginButton
                objectName: "loginButton"
                width: parent.width
                height: 50
                text: qsTr("Log in")
                enabled: !page.busy
                Accessible.name: text
                KeyNavigation.tab: signUpLink.visible ? signUpLink : (forgotLink.visible ? forgotLink : userNameField)
                Keys.onReturnPressed: clicked()
                Keys.onEnterPressed: clicked()
                onClicked: page.login()
                background: Rectangle {
                    radius: 12
                    color: loginButton.pressed ? Qt.darker(nStyle.accentColor, 1.15) : nStyle.accentColor
                    opacity: loginButton.enabled ? (loginButton.hovered ? nStyle.opacityHoveredState : 1.0)
                                                 : nStyle.opacityDisabledState
                    border.width: loginButton.visualFocus ? 2 : 0
                    border.color: nStyle.primaryBlackColor
                }
                contentItem: Text {
                    textFormat: Text.PlainText
                    text: loginButton.text
                    color: "white"
                    font.pixelSize: nStyle.fontSizeSubtitle
                    font.weight: Font.DemiBold
                    horizontalAlignment: Text.AlignHCenter
                    verticalAlignment: Text.AlignVCenter
                    elide: Text.ElideRight
                }
            }

            Row {
                anchors.horizontalCenter: parent.horizontalCenter
                spacing: 6
                visible: env.signUpItemVisible()
                Text {
                    textFormat: Text.PlainText
                    anchors.verticalCenter: parent.verticalCenter
                    text: qsTr("No account?")
                    color: nStyle.secondaryTextColor
                    font.pixelSize: nStyle.fontSizeBody
                }
                LinkText {
                    id: signUpLink
                    objectName: "signUpLink"
                    text: qsTr("Sign up")
                    KeyNavigation.tab: forgotLink.visible ? forgotLink : userNameField
                    onActivated: uiUtils.openUrl(env.signUpItemLink())
                }
            }
            LinkText {
                id: forgotLink
                objectName: "forgotPasswordLink"
                anchors.horizontalCenter: parent.horizontalCenter
                visible: env.forgotPasswordItemVisible()
                text: qsTr("Forgot password")
                KeyNavigation.tab: userNameField
                onActivated: uiUtils.openUrl(env.wesiteLink())
            }
        }
    }

    // Busy overlay while the login is checked.
    Rectangle {
        objectName: "busyOverlay"
        anchors.fill: parent
        visible: page.busy
        color: nStyle.overlayColor
        MouseArea { anchors.fill: parent; acceptedButtons: Qt.AllButtons }
        BusyIndicator {
            anchors.centerIn: parent
            running: page.busy
            width: 64
            height: 64
        }
    }
}
