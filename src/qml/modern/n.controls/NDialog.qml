// NDialog: a rounded dialog card on an NAnimatedItem (dimmed window, 300 ms animation).
// Public: everything of NAnimatedItem (show(animated), hide(animated), shown, opened(),
//   closed()), `title`, `dialogWidth` (400), `closeButtonVisible` (true), `iconName`
//   (optional icon left of the title, e.g. "warning"); the children (default property
//   `content`) go into a column below the title; signal rejected() (Escape or the close
//   button; the dialog then hides itself).
// Keys: Escape closes; Tab moves through the content and the close button.
import QtQuick 2.15

NAnimatedItem {
    id: dialog

    default property alias content: body.data
    property string title: ""
    property int dialogWidth: 400
    property bool closeButtonVisible: true
    property string iconName: ""

    signal rejected()

    function reject() {
        hide(true)
        rejected()
    }

    Rectangle {
        id: card
        width: Math.min(dialog.dialogWidth, dialog.width - 32)
        height: column.implicitHeight + 48
        radius: nStyle.dialogRadius
        color: nStyle.generalBackgroundColor
        border.width: nStyle.dialogBorderWidth
        border.color: nStyle.borderColor

        focus: true
        Accessible.role: Accessible.Dialog
        Accessible.name: dialog.title

        Keys.onEscapePressed: dialog.reject()

        // The card swallows clicks so that they do not close the dialog.
        MouseArea { anchors.fill: parent }

        Column {
            id: column
            x: 24
            y: 24
            width: parent.width - 48
            spacing: nStyle.spacingLarge

            Item {
                width: parent.width
                height: Math.max(titleText.implicitHeight, closeButton.visible ? closeButton.height : 0)
                visible: dialog.title.length > 0 || dialog.closeButtonVisible
                Image {
                    id: titleIcon
                    anchors.verticalCenter: parent.verticalCenter
                    visible: dialog.iconName.length > 0
                    width: visible ? 26 : 0
                    height: 26
                    sourceSize.width: 26
                    sourceSize.height: 26
                    source: visible ? nStyle.embeddedIconSource(dialog.iconName) : ""
                }
                NLabel {
                    id: titleText
                    anchors.left: titleIcon.right
                    anchors.leftMargin: titleIcon.visible ? 10 : 0
                    anchors.right: closeButton.left
                    anchors.rightMargin: 8
                    anchors.verticalCenter: parent.verticalCenter
                    text: dialog.title
                    font.pixelSize: nStyle.fontSizeTitle
                    font.weight: Font.DemiBold
                    wrapMode: Text.Wrap
                    Accessible.role: Accessible.Heading
                }
                NIconButton {
                    id: closeButton
                    anchors.right: parent.right
                    anchors.rightMargin: -6
                    anchors.verticalCenter: parent.verticalCenter
                    visible: dialog.closeButtonVisible
                    iconName: "close"
                    accessibleName: qsTr("Close")
                    onClicked: dialog.reject()
                }
            }

            Column {
                id: body
                width: parent.width
                spacing: 14
            }
        }
    }
}
