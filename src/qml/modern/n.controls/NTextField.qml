// NTextField: a rounded one-line text field.
// Public: everything of TextField (text, placeholderText, echoMode, validator,
//   maximumLength, readOnly, inputMethodHints); `error` (true: red border),
//   `iconName` (optional icon of "qrc:/resources/icons/n/<mode>/" at the left, e.g. "search"),
//   `accessibleName` (defaults to the placeholder), `contextMenu` (its NTextMenu); signals accepted(), editingFinished(),
//   textEdited().
// Keys: Tab reaches it; Enter and Return send accepted(); right click or the menu key
//   opens a Cut/Copy/Paste menu.
import QtQuick 2.15
import QtQuick.Controls 2.15

TextField {
    id: control

    property bool error: false
    property string iconName: ""
    property string accessibleName: placeholderText
    readonly property alias contextMenu: menu

    implicitHeight: nStyle.widgetHeight
    implicitWidth: 200
    leftPadding: iconName.length > 0 ? 42 : 14
    rightPadding: 14
    selectByMouse: true
    font.family: "Inter"
    font.pixelSize: nStyle.fontSizeBody
    color: nStyle.primaryBlackColor
    placeholderTextColor: nStyle.secondaryTextColor
    selectionColor: nStyle.selectionColor
    selectedTextColor: "white"
    verticalAlignment: TextInput.AlignVCenter
    opacity: enabled ? 1.0 : nStyle.opacityDisabledState

    Accessible.role: Accessible.EditableText
    Accessible.passwordEdit: echoMode !== TextInput.Normal
    Accessible.name: accessibleName
    Accessible.editable: !readOnly

    background: Rectangle {
        radius: 10
        color: nStyle.searchTextFieldBackgroundColor
        border.width: control.activeFocus || control.error ? 2 : 1
        border.color: control.error ? nStyle.errorColor
                                    : control.activeFocus ? nStyle.accentColor
                                                          : control.hovered ? Qt.darker(nStyle.borderColor, 1.1)
                                                                            : nStyle.borderColor
        Image {
            visible: control.iconName.length > 0
            x: 12
            anchors.verticalCenter: parent.verticalCenter
            width: 20
            height: 20
            sourceSize.width: 20
            sourceSize.height: 20
            source: visible ? nStyle.embeddedIconSource(control.iconName) : ""
        }
    }

    TapHandler {
        acceptedButtons: Qt.RightButton
        onTapped: menu.popupFor(control, eventPoint.position.x, eventPoint.position.y)
    }
    Keys.onMenuPressed: menu.popupFor(control, cursorRectangle.x, height)

    NTextMenu { id: menu }
}
