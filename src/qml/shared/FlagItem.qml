// FlagItem: a country flag with rounded corners and a hairline border, kept at 4:3.
// Public: `source` (the flag picture's URL, e.g. uiUtils.countryFlagSource("de")),
//   `flagHeight` (18).
import QtQuick 2.15

Item {
    id: flag

    property url source: ""
    property int flagHeight: 18

    implicitWidth: Math.round(flagHeight * 4 / 3)
    implicitHeight: flagHeight
    Accessible.ignored: true

    Image {
        anchors.fill: parent
        source: flag.source
        sourceSize.height: flag.flagHeight * 2
        fillMode: Image.PreserveAspectCrop
        smooth: true
        visible: status === Image.Ready
    }
    Rectangle {
        anchors.fill: parent
        color: "transparent"
        radius: 2
        border.width: 1
        border.color: Qt.rgba(0, 0, 0, 0.12)
    }
}
