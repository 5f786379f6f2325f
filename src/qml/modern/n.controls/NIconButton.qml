// NIconButton: a round button showing only an icon (back, close, menu, star...).
// Public: `iconName` (an icon of "qrc:/resources/icons/n/<mode>/", e.g. "close"; the
//   light or dark variant follows the dark mode) or `iconSource` (a full URL, wins),
//   `accessibleName` (required: the button shows no text), `iconSize` (24), `size` (36),
//   `onDark` (true when the button sits on the always-dark menu); signal clicked().
// Keys: Tab reaches it; Space, Enter and Return click it.
import QtQuick 2.15
import QtQuick.Controls 2.15

Button {
    id: control

    property string iconName: ""
    property url iconSource: ""
    property string accessibleName: ""
    property int iconSize: 24
    property int size: 36
    property bool onDark: false

    implicitWidth: size
    implicitHeight: size
    padding: 0
    focusPolicy: Qt.StrongFocus
    hoverEnabled: true
    opacity: enabled ? 1.0 : nStyle.opacityDisabledState

    Accessible.role: Accessible.Button
    Accessible.name: accessibleName
    Keys.onReturnPressed: control.clicked()
    Keys.onEnterPressed: control.clicked()

    contentItem: Item {
        Image {
            anchors.centerIn: parent
            width: control.iconSize
            height: control.iconSize
            sourceSize.width: control.iconSize
            sourceSize.height: control.iconSize
            source: control.iconSource.toString() !== ""
                    ? control.iconSource
                    : "qrc:/resources/icons/n/"
                      + ((nStyle.darkMode || control.onDark) ? "darkmode/" : "lightmode/")
                      + control.iconName + ".png"
        }
    }

    background: Rectangle {
        radius: width / 2
        color: control.down ? Qt.rgba(0.5, 0.5, 0.5, 0.25)
                            : control.hovered ? Qt.rgba(0.5, 0.5, 0.5, 0.12) : "transparent"
        NFocusRing {
            visible: control.visualFocus
            radius: parent.radius + margin
            margin: 1
        }
    }
}
