// The feedback dialog of the modern look: a bug report or a suggestion with a title, a
// reply address, a description and, when ticked, the log files. "Submit" is enabled only
// while all three texts are valid; while the request runs the form is disabled.
import QtQuick 2.15
import QtQuick.Controls 2.15
import "n.controls"
import "../shared/Utils.js" as Utils

NDialog {
    id: dialog

    readonly property int maxLineLength: env.maxUserNameOrEmailLength
    readonly property int maxDescriptionLength: env.maxFeedbackMessageLength
    property int feedbackType: 1
    property alias titleText: titleField.text
    property alias email: emailField.text
    property alias description: descriptionArea.text
    property alias attachLogs: attachLogsBox.checked
    property bool busy: false
    property string errorText: ""
    readonly property bool titleValid: titleText.length >= 3
    readonly property bool emailValid: Utils.emailIsCorrect(email)
    readonly property bool descriptionValid: description.length > 10
    readonly property bool formValid: titleValid && emailValid && descriptionValid

    function submit() {
        if (!formValid || busy)
            return
        busy = true
        errorText = ""
        networkApi.api2RequestFeedback(feedbackType, titleText, description, email, attachLogs)
    }

    objectName: "Feedback"
    title: qsTr("Feedback")
    dialogWidth: 480
    closeOnOverlayClick: !busy
    closeButtonVisible: !busy

    Connections {
        target: networkApi
        function onRequestFeedbackFinished(errorMessage) {
            if (!dialog.busy)
                return
            dialog.busy = false
            if (networkApi.successMessage(errorMessage)) {
                logger.qmlLog("Feedback", "Sent")
                titleField.clear()
                descriptionArea.clear()
                dialog.hide(true)
            } else {
                logger.qmlLog("Feedback", "Can't send support message!")
                dialog.errorText = errorMessage !== "" ? errorMessage
                                                       : qsTr("Can't send the message. Please try again later.")
            }
        }
    }

    Column {
        id: form
        width: parent.width
        spacing: nStyle.spacingMedium
        enabled: !dialog.busy

        NLabel {
            text: qsTr("I would like to")
            font.weight: Font.Medium
        }
        Column {
            width: parent.width
            spacing: nStyle.spacingXSmall
            ButtonGroup { id: typeGroup }
            NRadioButton {
                objectName: "bugRadio"
                width: parent.width
                text: qsTr("Report a bug")
                checked: dialog.feedbackType === 1
                ButtonGroup.group: typeGroup
                onToggled: if (checked) dialog.feedbackType = 1
            }
            NRadioButton {
                objectName: "suggestionRadio"
                width: parent.width
                text: qsTr("Send a suggestion")
                checked: dialog.feedbackType === 2
                ButtonGroup.group: typeGroup
                onToggled: if (checked) dialog.feedbackType = 2
            }
        }

        Column {
            width: parent.width
            spacing: nStyle.spacingXSmall
            NTextField {
                id: titleField
                objectName: "titleField"
                width: parent.width
                placeholderText: qsTr("Title")
                maximumLength: dialog.maxLineLength
                error: text.length > 0 && !dialog.titleValid
                focus: true
            }
            FieldHint {
                shown: titleField.error
                text: qsTr("At least 3 characters")
            }
        }

        Column {
            width: parent.width
            spacing: nStyle.spacingXSmall
            NTextField {
                id: emailField
                objectName: "emailField"
                width: parent.width
                placeholderText: qsTr("Email")
                maximumLength: dialog.maxLineLength
                inputMethodHints: Qt.ImhEmailCharactersOnly | Qt.ImhNoAutoUppercase
                error: text.length > 0 && !dialog.emailValid
            }
            FieldHint {
                shown: emailField.error
                text: qsTr("Enter a valid email address")
            }
        }

        Column {
            width: parent.width
            spacing: nStyle.spacingXSmall
            ScrollView {
                id: descriptionScroll
                width: parent.width
                height: 140
                clip: true
                opacity: enabled ? 1 : nStyle.opacityDisabledState
                TextArea {
                    id: descriptionArea
                    objectName: "descriptionArea"
                    placeholderText: qsTr("Description")
                    placeholderTextColor: nStyle.secondaryTextColor
                    color: nStyle.primaryBlackColor
                    selectionColor: nStyle.selectionColor
                    selectedTextColor: "white"
                    font.family: "Inter"
                    font.pixelSize: nStyle.fontSizeBody
                    wrapMode: TextEdit.Wrap
                    selectByMouse: true
                    leftPadding: 14
                    rightPadding: 14
                    topPadding: 12
                    bottomPadding: 12
                    KeyNavigation.priority: KeyNavigation.BeforeItem
                    KeyNavigation.tab: attachLogsBox
                    Accessible.role: Accessible.EditableText
                    Accessible.name: qsTr("Description")
                    Accessible.multiLine: true
                    background: Rectangle {
                        radius: 10
                        color: nStyle.searchTextFieldBackgroundColor
                        border.width: descriptionArea.activeFocus || descriptionHint.shown ? 2 : 1
                        border.color: descriptionHint.shown ? nStyle.errorColor
                                                            : descriptionArea.activeFocus ? nStyle.accentColor
                                                                                          : nStyle.borderColor
                    }
                    onTextChanged: {
                        if (length > dialog.maxDescriptionLength) {
                            var position = cursorPosition
                            text = text.substring(0, dialog.maxDescriptionLength)
                            cursorPosition = Math.min(position, length)
                        }
                    }
                }
            }
            Item {
                width: parent.width
                height: Math.max(descriptionHint.height, counter.implicitHeight)
                FieldHint {
                    id: descriptionHint
                    anchors.left: parent.left
                    anchors.right: counter.left
                    anchors.rightMargin: 8
                    shown: descriptionArea.length > 0 && !dialog.descriptionValid
                    text: qsTr("More than 10 characters")
                }
                NLabel {
                    id: counter
                    objectName: "counter"
                    anchors.right: parent.right
                    text: ("%1 / %2").arg(descriptionArea.length).arg(dialog.maxDescriptionLength)
                    color: nStyle.secondaryTextColor
                    font.pixelSize: nStyle.fontSizeSmall
                    Accessible.name: qsTr("%1 of %2 characters").arg(descriptionArea.length).arg(dialog.maxDescriptionLength)
                }
            }
        }

        NCheckBox {
            id: attachLogsBox
            objectName: "attachLogsBox"
            text: qsTr("Attach logs")
            checked: true
        }
    }

    NLabel {
        objectName: "errorText"
        width: parent.width
        visible: dialog.errorText !== ""
        text: dialog.errorText
        color: nStyle.errorColor
        wrapMode: Text.Wrap
    }

    Item {
        width: parent.width
        height: submitButton.height

        NBusyIndicator {
            objectName: "busyIndicator"
            anchors.verticalCenter: parent.verticalCenter
            anchors.right: submitButton.left
            anchors.rightMargin: 16
            size: 32
            running: dialog.busy
            visible: dialog.busy
        }
        NButton {
            id: submitButton
            objectName: "submitButton"
            anchors.right: parent.right
            text: qsTr("Submit")
            enabled: dialog.formValid && !dialog.busy
            onClicked: dialog.submit()
        }
    }
}
