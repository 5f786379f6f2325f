// NComboBox: a rounded drop-down list.
// Public: everything of ComboBox: model (a JavaScript list of texts, or an item model
//   with `textRole`, e.g. "text"), currentIndex, currentText, enabled;
//   `accessibleName` (say what is chosen, e.g. "Language"); signal activated(index) for
//   the user's choices.
// Keys: Tab reaches it; Space, Enter and Return open the list; Up and Down change the
//   choice; Enter picks and Escape closes the open list.
import QtQuick 2.15
import QtQuick.Controls 2.15

ComboBox {
    id: control

    property string accessibleName: displayText

    implicitHeight: nStyle.widgetHeight
    implicitWidth: 200
    leftPadding: 14
    rightPadding: 40
    focusPolicy: Qt.StrongFocus
    hoverEnabled: true
    font.family: "Inter"
    font.pixelSize: nStyle.fontSizeBody
    opacity: enabled ? 1.0 : nStyle.opacityDisabledState

    Accessible.role: Accessible.ComboBox
    Accessible.name: accessibleName
    Accessible.description: displayText
    // Enter and Return open the closed list on release (the combo box itself closes the
    // open list on release, which would close it again at once).
    property bool openOnRelease: false
    Keys.onPressed: {
        if ((event.key === Qt.Key_Return || event.key === Qt.Key_Enter) && !popup.visible) {
            openOnRelease = true
            event.accepted = true
        }
    }
    Keys.onReleased: {
        if ((event.key === Qt.Key_Return || event.key === Qt.Key_Enter) && openOnRelease) {
            openOnRelease = false
            popup.open()
            event.accepted = true
        }
    }

    function itemText(modelData, model) {
        if (!textRole)
            return modelData
        return Array.isArray(control.model) ? modelData[textRole] : model[textRole]
    }

    delegate: ItemDelegate {
        id: item
        width: control.popup.width - control.popup.leftPadding - control.popup.rightPadding
        height: 38
        highlighted: control.highlightedIndex === index
        hoverEnabled: true
        leftPadding: 12
        contentItem: Text {
            textFormat: Text.PlainText
            text: control.itemText(modelData, model)
            font.family: "Inter"
            font.pixelSize: nStyle.fontSizeBody
            font.weight: control.currentIndex === index ? Font.DemiBold : Font.Normal
            color: item.highlighted ? "white" : nStyle.primaryBlackColor
            elide: Text.ElideRight
            verticalAlignment: Text.AlignVCenter
        }
        background: Rectangle {
            radius: 8
            color: item.highlighted ? nStyle.selectionColor : "transparent"
        }
        Accessible.role: Accessible.ListItem
        Accessible.name: control.itemText(modelData, model)
    }

    indicator: Image {
        x: control.width - width - 12
        y: (control.height - height) / 2
        width: 20
        height: 20
        sourceSize.width: 20
        sourceSize.height: 20
        source: nStyle.embeddedIconSource(control.popup.visible ? "chevron-up" : "chevron-down")
    }

    contentItem: Text {
        textFormat: Text.PlainText
        text: control.displayText
        font: control.font
        color: nStyle.primaryBlackColor
        elide: Text.ElideRight
        verticalAlignment: Text.AlignVCenter
    }

    background: Rectangle {
        radius: 10
        color: nStyle.searchTextFieldBackgroundColor
        border.width: 1
        border.color: (control.hovered || control.popup.visible) ? nStyle.accentColor : nStyle.borderColor
        NFocusRing {
            visible: control.visualFocus
            radius: parent.radius + margin
        }
    }

    popup: Popup {
        y: control.height + 4
        width: Math.max(control.width, 160)
        implicitHeight: Math.min(contentItem.implicitHeight + topPadding + bottomPadding, 320)
        padding: 6
        contentItem: ListView {
            clip: true
            implicitHeight: contentHeight
            model: control.popup.visible ? control.delegateModel : null
            currentIndex: control.highlightedIndex
            boundsBehavior: Flickable.StopAtBounds
            ScrollIndicator.vertical: ScrollIndicator {}
        }
        background: Rectangle {
            radius: 10
            color: nStyle.generalBackgroundColor
            border.width: 1
            border.color: nStyle.borderColor
        }
        enter: Transition { NumberAnimation { property: "opacity"; from: 0; to: 1; duration: 120 } }
        exit: Transition { NumberAnimation { property: "opacity"; from: 1; to: 0; duration: 100 } }
    }
}
