// One row of a classic server list: a group header, a country (with flag, expand arrow)
// or a city (with favourite star).
import QtQuick 2.15
import QtQuick.Controls 2.15

Item {
    id: row

    // Set by the list: the model, the row's index and roles, the search phrase.
    property var listModel: null
    property int rowIndex: -1
    property string serverId: ""
    property bool favorite: false
    property bool serviceHeader: false
    property string searchPhrase: ""
    property bool expanded: false
    property bool current: false

    readonly property string flagSource: listModel ? listModel.attrCountryFlagSource(rowIndex) : ""
    readonly property bool expandable: listModel !== null && flagSource.length > 0
                                       && listModel.attrExpandable(rowIndex)
    readonly property bool rowVisible: listModel !== null
                                       && listModel.attrVisible(rowIndex, searchPhrase)
    readonly property string labelText: listModel ? listModel.attrBasicLabelText(rowIndex) : ""

    signal chosen()

    function iconPath(name) {
        return uiStyle.embeddedIconSource(name)
    }

    function toggleExpanded() {
        listModel.expandCurrentItem(serverId, !expanded)
    }

    function toggleFavorite() {
        qmlApp.setFavorite(serverId, !favorite)
    }

    visible: rowVisible
    height: rowVisible ? 57 : 0
    activeFocusOnTab: rowVisible && !serviceHeader

    Connections {
        target: row.listModel
        function onExpandableStateChanged(srvId, expand) {
            if (srvId === row.serverId)
                row.expanded = expand
        }
    }

    Rectangle {
        anchors.fill: parent
        color: rowArea.pressed || row.current ? uiStyle.generalListViewItemActiveColor
                                              : uiStyle.generalListViewItemBackgroundColor
        border.width: row.activeFocus ? 2 : 0
        border.color: uiStyle.generalTabSelectedColor
    }

    Rectangle {
        anchors.bottom: parent.bottom
        width: parent.width
        height: 1
        color: uiStyle.generalListViewSeparatorColor
    }

    MouseArea {
        id: rowArea
        anchors.fill: parent
        enabled: !row.serviceHeader
        cursorShape: Qt.PointingHandCursor
        onClicked: row.chosen()
    }

    // A group header ("Favorites" and the like).
    Label {
        textFormat: Text.PlainText
        visible: row.serviceHeader
        anchors.left: parent.left
        anchors.leftMargin: 16
        anchors.verticalCenter: parent.verticalCenter
        text: row.labelText
        font.pixelSize: uiStyle.fontSizeNote
        font.weight: Font.DemiBold
        font.capitalization: Font.AllUppercase
        color: uiStyle.settingsPageDefaultLabelColor1
        opacity: Number(uiStyle.generalLabelOpacity)
    }

    Row {
        visible: !row.serviceHeader
        anchors.left: parent.left
        anchors.leftMargin: row.flagSource.length > 0 ? 16 : 53
        anchors.right: buttons.left
        anchors.rightMargin: 8
        anchors.verticalCenter: parent.verticalCenter
        spacing: uiStyle.spacingMedium

        Image {
            id: flag
            anchors.verticalCenter: parent.verticalCenter
            visible: row.flagSource.length > 0
            source: row.flagSource
            width: 25
            height: 19
            sourceSize.width: 25
            sourceSize.height: 19
            fillMode: Image.PreserveAspectFit
        }
        Label {
            textFormat: Text.PlainText
            anchors.verticalCenter: parent.verticalCenter
            width: parent.width - (flag.visible ? flag.width + parent.spacing : 0)
            text: row.labelText
            font.pixelSize: uiStyle.fontSizeBody
            font.weight: row.flagSource.length > 0 ? Font.DemiBold : Font.Normal
            color: uiStyle.generalDefaultLabelColor
            elide: Text.ElideRight
        }
    }

    Row {
        id: buttons
        visible: !row.serviceHeader
        anchors.right: parent.right
        anchors.rightMargin: 10
        anchors.verticalCenter: parent.verticalCenter
        spacing: uiStyle.spacingXSmall

        ToolButton {
            objectName: "favoriteButton"
            visible: row.listModel !== null && row.listModel.attrFavoriteIconVisible(row.rowIndex)
            width: 36
            height: 36
            focusPolicy: Qt.StrongFocus
            icon.source: row.iconPath(row.favorite ? "star-filled" : "star")
            icon.color: row.favorite ? uiStyle.generalTabSelectedColor : uiStyle.generalGreyLabelColor
            icon.width: 20
            icon.height: 20
            background: Rectangle {
                radius: 4
                color: parent.down ? uiStyle.generalListViewItemActiveColor : "transparent"
                border.width: parent.visualFocus ? 2 : 0
                border.color: uiStyle.generalTabSelectedColor
            }
            onClicked: row.toggleFavorite()
            Accessible.name: row.favorite ? qsTr("Remove from favorites") : qsTr("Add to favorites")
        }
        ToolButton {
            objectName: "expandButton"
            visible: row.expandable
            width: 36
            height: 36
            focusPolicy: Qt.StrongFocus
            icon.source: row.iconPath(row.expanded ? "chevron-up" : "chevron-down")
            icon.color: uiStyle.generalDefaultLabelColor
            icon.width: 20
            icon.height: 20
            background: Rectangle {
                radius: 4
                color: parent.down ? uiStyle.generalListViewItemActiveColor : "transparent"
                border.width: parent.visualFocus ? 2 : 0
                border.color: uiStyle.generalTabSelectedColor
            }
            onClicked: row.toggleExpanded()
            Accessible.name: row.expanded ? qsTr("Collapse") : qsTr("Expand")
        }
    }

    Keys.onSpacePressed: chosen()
    Keys.onReturnPressed: chosen()
    Keys.onEnterPressed: chosen()
    Keys.onRightPressed: if (expandable && !expanded) toggleExpanded()
    Keys.onLeftPressed: if (expandable && expanded) toggleExpanded()

    Accessible.role: Accessible.ListItem
    Accessible.name: labelText
    Accessible.onPressAction: chosen()
}
