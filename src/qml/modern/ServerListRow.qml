// One row of a server list: a country or group header, or a server. It reads the row of
// its model by number (the list shows only the rows that match the search) and follows the
// model's change notices through `revision`.
import QtQuick 2.15
import QtGraphicalEffects 1.15

FocusScope {
    id: row

    property var listModel
    property int modelRow: -1
    property int revision: 0
    property bool current: false
    property bool chosen: false

    signal activated(string serverId)

    // Role numbers of ServerListModel (Id, CountryServer, Country, CountryName, City, Name,
    // Favorite, ServiceHeader, ServiceItem).
    readonly property var roles: ({ id: 256, countryServer: 257, country: 258, countryName: 259,
                                    city: 260, name: 261, favorite: 262, serviceHeader: 263,
                                    serviceItem: 264 })

    function roleValue(role) {
        if (!listModel || modelRow < 0 || modelRow >= listModel.rowCount())
            return undefined
        return listModel.data(listModel.index(modelRow, 0), role)
    }

    readonly property bool valid: revision >= 0 && listModel !== undefined && listModel !== null
                                  && modelRow >= 0 && modelRow < listModel.rowCount()
    readonly property string serverId: valid ? (revision, roleValue(roles.id)) : ""
    readonly property bool favorite: valid ? (revision, roleValue(roles.favorite) === true) : false
    readonly property bool serviceHeader: valid ? (revision, roleValue(roles.serviceHeader) === true) : false
    readonly property bool countryServer: valid ? (revision, roleValue(roles.countryServer) === true) : false
    readonly property string countryCode: valid ? (revision, roleValue(roles.country) || "") : ""
    readonly property bool expandable: valid ? (revision, listModel.attrExpandable(modelRow)) : false
    readonly property bool header: expandable && (countryServer || serviceHeader)
    readonly property string flagSource: valid && !serviceHeader ? (revision, listModel.attrCountryFlagSource(modelRow)) : ""
    readonly property string labelText: valid ? (revision, listModel.attrBasicLabelText(modelRow)) : ""
    // A second, grey line: the country of a server shown outside its country group.
    readonly property string detailText: {
        if (!valid || header || revision < 0)
            return ""
        if (listModel.expandableModel() && !roleValue(roles.serviceItem))
            return ""
        return roleValue(roles.countryName) || ""
    }
    readonly property bool favoriteVisible: valid ? (revision, listModel.attrFavoriteIconVisible(modelRow)) : false
    // A header is open when the row below it is one of its members.
    readonly property bool expanded: {
        if (!header || revision < 0 || modelRow + 1 >= listModel.rowCount())
            return false
        var next = listModel.index(modelRow + 1, 0)
        return listModel.data(next, roles.serviceHeader) !== true
                && listModel.data(next, roles.countryServer) !== true
    }
    // A server inside a country group: no flag, its text under the country's name.
    readonly property bool indented: valid && !header && flagSource === "" && !serviceHeader

    function toggleExpanded() {
        if (header)
            listModel.expandCurrentItem(serverId, !expanded)
    }
    function toggleFavorite() {
        if (favoriteVisible)
            qmlApp.setFavorite(serverId, !favorite)
    }
    function activate() {
        if (serviceHeader && header)
            toggleExpanded()
        else
            row.activated(serverId)
    }

    implicitHeight: 52
    activeFocusOnTab: false

    Accessible.role: Accessible.ListItem
    Accessible.name: detailText !== "" ? labelText + ", " + detailText : labelText
    Accessible.selectable: true
    Accessible.selected: chosen
    Accessible.onPressAction: activate()

    Keys.onReturnPressed: activate()
    Keys.onEnterPressed: activate()
    Keys.onSpacePressed: activate()
    Keys.onRightPressed: { if (header && !expanded) toggleExpanded(); else event.accepted = false }
    Keys.onLeftPressed: { if (header && expanded) toggleExpanded(); else event.accepted = false }
    Keys.onPressed: {
        if (event.key === Qt.Key_F && event.modifiers === Qt.NoModifier && favoriteVisible) {
            toggleFavorite()
            event.accepted = true
        }
    }

    Rectangle {
        id: background
        anchors.fill: parent
        anchors.leftMargin: 8
        anchors.rightMargin: 8
        radius: 10
        color: row.chosen ? nStyle.backgroundAccentColor
                          : (mouse.containsMouse ? nStyle.gray01Color : "transparent")
        border.width: row.current && row.activeFocus ? 2 : 0
        border.color: nStyle.accentColor
        opacity: mouse.pressed ? nStyle.opacityPressedState : 1
    }

    MouseArea {
        id: mouse
        anchors.fill: parent
        hoverEnabled: true
        cursorShape: Qt.PointingHandCursor
        onClicked: row.activate()
    }

    Item {
        id: leading
        x: 24
        width: 32
        height: 24
        anchors.verticalCenter: parent.verticalCenter
        visible: row.flagSource !== "" || row.serviceHeader

        Image {
            id: flag
            anchors.fill: parent
            visible: row.flagSource !== "" && !row.serviceHeader
            source: visible ? row.flagSource : ""
            sourceSize: Qt.size(32, 24)
            fillMode: Image.PreserveAspectFit
            asynchronous: false
        }
        // A hairline keeps white flags (Japan, for one) apart from a white row.
        Rectangle {
            anchors.fill: flag
            visible: flag.visible
            radius: 2
            color: "transparent"
            border.width: 1
            border.color: nStyle.hairlineColor
        }
        Image {
            anchors.centerIn: parent
            visible: row.serviceHeader
            width: 22
            height: 22
            source: visible ? nStyle.iconSource(row.countryCode === "*1" ? "star" : "clock", true) : ""
            sourceSize: Qt.size(22, 22)
        }
    }

    Column {
        anchors.left: leading.visible ? leading.right : parent.left
        anchors.leftMargin: leading.visible ? 14 : (row.indented ? 70 : 24)
        anchors.right: trailing.left
        anchors.rightMargin: 8
        anchors.verticalCenter: parent.verticalCenter
        spacing: 1

        Text {
            textFormat: Text.PlainText
            width: parent.width
            text: row.labelText
            color: nStyle.primaryBlackColor
            font.pixelSize: row.indented ? nStyle.fontSizeBody : nStyle.fontSizeBodyLarge
            font.weight: row.header ? Font.DemiBold : Font.Normal
            elide: Text.ElideRight
        }
        Text {
            textFormat: Text.PlainText
            width: parent.width
            visible: text !== ""
            text: row.detailText
            color: nStyle.secondaryTextColor
            font.pixelSize: nStyle.fontSizeSmall
            elide: Text.ElideRight
        }
    }

    Row {
        id: trailing
        anchors.right: parent.right
        anchors.rightMargin: 16
        anchors.verticalCenter: parent.verticalCenter
        spacing: nStyle.spacingTiny

        Item {
            id: star
            width: 36
            height: 36
            visible: row.favoriteVisible

            Accessible.role: Accessible.Button
            Accessible.name: row.favorite ? qsTr("Remove from favorites") : qsTr("Add to favorites")
            Accessible.checkable: true
            Accessible.checked: row.favorite
            Accessible.onPressAction: row.toggleFavorite()

            Image {
                id: starIcon
                anchors.centerIn: parent
                width: 20
                height: 20
                sourceSize: Qt.size(20, 20)
                source: nStyle.iconSource(row.favorite ? "star-filled" : "star", true)
                opacity: row.favorite ? 1 : (starMouse.containsMouse ? 0.9 : 0.45)
                layer.enabled: row.favorite
                layer.effect: ColorOverlay { color: nStyle.favoriteColor }
            }
            MouseArea {
                id: starMouse
                anchors.fill: parent
                hoverEnabled: true
                cursorShape: Qt.PointingHandCursor
                onClicked: row.toggleFavorite()
            }
        }

        Item {
            id: arrow
            width: 36
            height: 36
            visible: row.header

            Accessible.role: Accessible.Button
            Accessible.name: row.expanded ? qsTr("Collapse") : qsTr("Expand")
            Accessible.onPressAction: row.toggleExpanded()

            Rectangle {
                anchors.fill: parent
                radius: width / 2
                color: arrowMouse.containsMouse ? nStyle.borderColor : "transparent"
            }
            Image {
                anchors.centerIn: parent
                width: 20
                height: 20
                sourceSize: Qt.size(20, 20)
                source: nStyle.iconSource(row.expanded ? "chevron-up" : "chevron-down", true)
            }
            MouseArea {
                id: arrowMouse
                anchors.fill: parent
                hoverEnabled: true
                cursorShape: Qt.PointingHandCursor
                onClicked: row.toggleExpanded()
            }
        }
    }
}
