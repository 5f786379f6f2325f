// The account dialog of the modern look: the signed-in account's user name, status and
// dates (rows without a value are hidden) and a "Log out" link.
import QtQuick 2.15
import "n.controls"

NDialog {
    id: dialog

    property string userName: ""
    property string status: ""
    property string updated: ""
    property string created: ""

    // Reads the account again (it changes with every login).
    function refresh() {
        var account = qmlApp.account()
        userName = account ? account.userName() : ""
        status = account ? account.status() : ""
        updated = account ? account.updated() : ""
        created = account ? account.created() : ""
    }

    objectName: "Account"
    title: qsTr("Account")
    dialogWidth: 440
    onShownChanged: if (shown) refresh()
    Component.onCompleted: refresh()

    Column {
        width: parent.width
        spacing: 0

        Repeater {
            model: [
                { label: qsTr("Username"), value: dialog.userName },
                { label: qsTr("Status"), value: dialog.status },
                { label: qsTr("Updated"), value: dialog.updated },
                { label: qsTr("Created"), value: dialog.created },
            ]

            Item {
                objectName: "accountRow"
                width: parent.width
                height: visible ? Math.max(44, valueText.implicitHeight + 20) : 0
                visible: modelData.value !== ""

                Accessible.role: Accessible.StaticText
                Accessible.name: modelData.label + ": " + modelData.value

                NLabel {
                    id: labelText
                    anchors.left: parent.left
                    anchors.verticalCenter: parent.verticalCenter
                    width: Math.min(implicitWidth, parent.width * 0.45)
                    text: modelData.label
                    color: nStyle.secondaryTextColor
                    elide: Text.ElideRight
                }
                NLabel {
                    id: valueText
                    anchors.left: labelText.right
                    anchors.leftMargin: 16
                    anchors.right: parent.right
                    anchors.verticalCenter: parent.verticalCenter
                    text: modelData.value
                    font.weight: Font.Medium
                    horizontalAlignment: Text.AlignRight
                    wrapMode: Text.WrapAnywhere
                }
                Rectangle {
                    anchors.bottom: parent.bottom
                    width: parent.width
                    height: 1
                    color: nStyle.borderColor
                }
            }
        }
    }

    Item { width: 1; height: 2 }

    DialogLink {
        objectName: "logoutLink"
        text: qsTr("Log out")
        onActivated: {
            dialog.hide(true)
            qmlApp.logout()
        }
    }
}
