// A one-line text input of the classic look.
import QtQuick 2.15
import QtQuick.Controls 2.15

TextField {
    id: control

    property alias contextMenuEnabled: contextMenuArea.enabled
    // Shows the field in the error colour.
    property bool error: false
    // Accepted for the modern look's interface; the classic field shows no icon.
    property string iconName: ""
    property string accessibleName: placeholderText

    implicitHeight: uiStyle.widgetHeight
    font.pixelSize: uiStyle.fontSizeBody
    color: uiStyle.generalDefaultLabelColor
    placeholderTextColor: uiStyle.generalGreyLabelColor
    selectByMouse: true
    selectionColor: uiStyle.generalTabSelectedColor
    opacity: enabled ? 1.0 : uiStyle.opacityDisabledState
    leftPadding: 10
    rightPadding: 10

    background: Rectangle {
        radius: 3
        color: uiStyle.generalSectionColor
        border.width: control.activeFocus || control.error ? 2 : 1
        border.color: control.error ? uiStyle.errorColor
                                    : control.activeFocus ? uiStyle.generalTabSelectedColor
                                                          : uiStyle.generalTextFieldBorderColor
    }

    MouseArea {
        id: contextMenuArea
        anchors.fill: parent
        acceptedButtons: Qt.RightButton
        cursorShape: Qt.IBeamCursor
        onClicked: menu.popup()
    }

    AContextMenu {
        id: menu
        target: control
    }

    Accessible.name: accessibleName
}
