// NButton: the push button of the modern look, rounded, with a focus ring.
// Public: text, enabled, `primary` (true: filled with the accent colour, white text;
//   false: outlined), `iconSource` (optional picture left of the text, 20 px),
//   `accessibleName` (defaults to the text); signal clicked().
// Keys: Tab reaches it; Space, Enter and Return click it.
import QtQuick 2.15
import QtQuick.Controls 2.15

Button {
    id: control

    property bool primary: true
    property url iconSource: ""
    property string accessibleName: text

    implicitHeight: nStyle.widgetHeight
    implicitWidth: Math.max(nStyle.widgetWidth,
                            contentItem.implicitWidth + leftPadding + rightPadding)
    leftPadding: 22
    rightPadding: 22
    focusPolicy: Qt.StrongFocus
    hoverEnabled: true
    font.family: "Inter"
    font.pixelSize: nStyle.fontSizeBody
    font.weight: Font.DemiBold
    opacity: !enabled ? nStyle.opacityDisabledState
                      : down ? nStyle.opacityPressedState
                             : hovered ? nStyle.opacityHoveredState : 1.0

    Accessible.role: Accessible.Button
    Accessible.name: accessibleName
    Keys.onReturnPressed: control.clicked()
    Keys.onEnterPressed: control.clicked()

    contentItem: Item {
        implicitWidth: row.implicitWidth
        implicitHeight: row.implicitHeight
        Row {
            id: row
            anchors.centerIn: parent
            spacing: nStyle.spacingSmall
            Image {
                anchors.verticalCenter: parent.verticalCenter
                visible: control.iconSource.toString() !== ""
                source: control.iconSource
                sourceSize.width: 20
                sourceSize.height: 20
                width: 20
                height: 20
            }
            Text {
                textFormat: Text.PlainText
                anchors.verticalCenter: parent.verticalCenter
                text: control.text
                font: control.font
                color: control.primary ? "white" : nStyle.primaryBlackColor
                elide: Text.ElideRight
            }
        }
    }

    background: Rectangle {
        implicitHeight: nStyle.widgetHeight
        radius: height / 2
        color: control.primary ? nStyle.accentColor
                               : (control.hovered ? nStyle.backgroundAccentColor : "transparent")
        border.width: control.primary ? 0 : 1.5
        border.color: nStyle.accentColor

        NFocusRing {
            visible: control.visualFocus
            radius: parent.radius + 3
        }
    }
}
