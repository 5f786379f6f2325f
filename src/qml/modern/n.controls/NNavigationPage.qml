// NNavigationPage: a page with a header (back button and title) and a content area
// filling the rest.
// Public: `title`, `backVisible` (true), `headerHeight` (64), `color` (page background),
//   `content` (the default property: children go into the area below the header, which
//   they may fill with anchors.fill: parent); signal back() (back button).
// Keys: Tab reaches the back button; Enter and Space press it.
import QtQuick 2.15

Rectangle {
    id: page

    default property alias content: body.data
    property string title: ""
    property bool backVisible: true
    property int headerHeight: 64

    signal back()

    color: nStyle.generalBackgroundColor
    Accessible.role: Accessible.Pane
    Accessible.name: title

    Item {
        id: header
        width: parent.width
        height: page.headerHeight

        NIconButton {
            id: backButton
            x: 14
            anchors.verticalCenter: parent.verticalCenter
            visible: page.backVisible
            iconName: "chevron-left"
            accessibleName: qsTr("Back")
            onClicked: page.back()
        }
        NLabel {
            anchors.left: backButton.visible ? backButton.right : parent.left
            anchors.leftMargin: backButton.visible ? 8 : 24
            anchors.right: parent.right
            anchors.rightMargin: 24
            anchors.verticalCenter: parent.verticalCenter
            text: page.title
            font.pixelSize: nStyle.fontSizeLargeTitle
            font.weight: Font.DemiBold
            elide: Text.ElideRight
            Accessible.role: Accessible.Heading
        }
    }

    Item {
        id: body
        anchors.top: header.bottom
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
    }
}
