// A text field of the login page: an icon, the placeholder as its accessible name, and a
// show/hide button for passwords.
import QtQuick 2.15
import QtQuick.Controls 2.15

TextField {
    id: field

    property string iconName
    property bool password: false
    property bool revealed: false

    implicitHeight: 50
    leftPadding: 48
    rightPadding: password ? 48 : 16
    echoMode: password && !revealed ? TextInput.Password : TextInput.Normal
    passwordCharacter: "\u2022"
    color: nStyle.primaryBlackColor
    placeholderTextColor: nStyle.gray02Color
    selectionColor: nStyle.selectionColor
    selectedTextColor: "white"
    font.pixelSize: nStyle.fontSizeBodyLarge
    maximumLength: env.maxUserNameOrEmailLength > 0 ? env.maxUserNameOrEmailLength : 32767
    selectByMouse: true
    Accessible.name: placeholderText

    background: Rectangle {
        radius: 12
        color: nStyle.searchTextFieldBackgroundColor
        border.width: field.activeFocus ? 2 : 1
        border.color: field.activeFocus ? nStyle.accentColor : nStyle.borderColor
        Image {
            x: 16
            anchors.verticalCenter: parent.verticalCenter
            source: nStyle.iconSource(field.iconName, true)
            sourceSize: Qt.size(20, 20)
            opacity: 0.7
        }
    }

    AbstractButton {
        id: eye
        visible: field.password
        anchors.right: parent.right
        anchors.rightMargin: 8
        anchors.verticalCenter: parent.verticalCenter
        width: 36
        height: 36
        focusPolicy: Qt.NoFocus
        Accessible.role: Accessible.Button
        Accessible.name: field.revealed ? qsTr("Hide password") : qsTr("Show password")
        onClicked: field.revealed = !field.revealed
        contentItem: Image {
            source: nStyle.iconSource(field.revealed ? "eye-off" : "eye", true)
            sourceSize: Qt.size(20, 20)
            fillMode: Image.Pad
            opacity: eye.hovered ? 1.0 : 0.7
        }
        background: null
    }
}
