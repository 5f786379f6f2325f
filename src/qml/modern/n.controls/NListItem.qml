// NListItem: one row of a list (server lists, account rows): an optional icon or flag,
//   the text, an optional grey second line, and optional star and expand buttons.
// Public: text, `secondaryText`, `iconSource` (URL of a flag or icon, 24 px high;
//   empty hides it), `iconWidth` (32), `selected`, `header` (bold group heading, no
//   hover), `indent` (left indent in pixels, for children of a group), `favoriteVisible`,
//   `favorite`, `expandable`, `expanded`, `accessibleName` (defaults to the text);
//   signals clicked(), favoriteClicked(), expandClicked().
// Keys: Tab reaches it; Space, Enter and Return click it; Right/Left or + / - expand
//   and collapse; F (or *) toggles the star.
import QtQuick 2.15
import QtQuick.Controls 2.15

ItemDelegate {
    id: control

    property string secondaryText: ""
    property url iconSource: ""
    property int iconWidth: 32
    property bool selected: false
    property bool header: false
    property int indent: 0
    property bool favoriteVisible: false
    property bool favorite: false
    property bool expandable: false
    property bool expanded: false
    property string accessibleName: text

    signal favoriteClicked()
    signal expandClicked()

    implicitHeight: secondaryText.length > 0 ? 60 : 50
    leftPadding: 16 + indent
    rightPadding: 8
    focusPolicy: Qt.StrongFocus
    hoverEnabled: !header
    font.family: "Inter"
    font.pixelSize: nStyle.fontSizeBody
    font.weight: header ? Font.DemiBold : Font.Normal

    Accessible.role: Accessible.ListItem
    Accessible.name: accessibleName
    Accessible.description: secondaryText
    Accessible.selected: selected
    Keys.onReturnPressed: clicked()
    Keys.onEnterPressed: clicked()
    Keys.onPressed: {
        if (expandable && ((event.key === Qt.Key_Right && !expanded) || (event.key === Qt.Key_Left && expanded)
                           || event.key === Qt.Key_Plus || event.key === Qt.Key_Minus)) {
            expandClicked()
            event.accepted = true
        } else if (favoriteVisible && (event.key === Qt.Key_F || event.key === Qt.Key_Asterisk)) {
            favoriteClicked()
            event.accepted = true
        }
    }

    contentItem: Item {
        implicitHeight: 40
        Image {
            id: icon
            anchors.verticalCenter: parent.verticalCenter
            visible: control.iconSource.toString() !== ""
            width: visible ? control.iconWidth : 0
            height: 24
            fillMode: Image.PreserveAspectFit
            sourceSize.height: 48
            source: control.iconSource
            smooth: true
        }
        Column {
            anchors.left: icon.right
            anchors.leftMargin: icon.visible ? 12 : 0
            anchors.right: buttons.left
            anchors.rightMargin: 8
            anchors.verticalCenter: parent.verticalCenter
            spacing: nStyle.spacingTiny
            Text {
                textFormat: Text.PlainText
                width: parent.width
                text: control.text
                font: control.font
                color: control.selected ? nStyle.accentColor : nStyle.primaryBlackColor
                elide: Text.ElideRight
            }
            Text {
                textFormat: Text.PlainText
                width: parent.width
                visible: control.secondaryText.length > 0
                text: control.secondaryText
                font.family: "Inter"
                font.pixelSize: nStyle.fontSizeSmall
                color: nStyle.secondaryTextColor
                elide: Text.ElideRight
            }
        }
        Row {
            id: buttons
            anchors.right: parent.right
            anchors.verticalCenter: parent.verticalCenter
            spacing: nStyle.spacingTiny
            NIconButton {
                visible: control.favoriteVisible
                focusPolicy: Qt.NoFocus
                iconName: control.favorite ? "star-filled" : "star"
                accessibleName: control.favorite ? qsTr("Remove from favourites") : qsTr("Add to favourites")
                onClicked: control.favoriteClicked()
            }
            NIconButton {
                visible: control.expandable
                focusPolicy: Qt.NoFocus
                iconName: control.expanded ? "chevron-up" : "chevron-down"
                accessibleName: control.expanded ? qsTr("Collapse") : qsTr("Expand")
                onClicked: control.expandClicked()
            }
        }
    }

    background: Rectangle {
        color: control.selected ? nStyle.backgroundAccentColor
                                : control.down ? Qt.rgba(0.5, 0.5, 0.5, 0.14)
                                               : control.hovered ? Qt.rgba(0.5, 0.5, 0.5, 0.08) : "transparent"
        Rectangle {
            anchors.bottom: parent.bottom
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.leftMargin: 16
            anchors.rightMargin: 16
            height: 1
            color: nStyle.borderColor
            opacity: 0.7
        }
        NFocusRing {
            visible: control.visualFocus
            margin: -2
            radius: 8
        }
    }
}
