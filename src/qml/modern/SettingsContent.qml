// The content of the settings page until the shared settings columns are built in: the
// start-up and interface switches that the modern look needs.
import QtQuick 2.15
import QtQuick.Controls 2.15

Flickable {
    contentHeight: column.implicitHeight
    clip: true
    function saveData() { settings.saveGeneralSettings() }
    Column {
        id: column
        width: parent.width
        spacing: 12
        Text {
            width: parent.width
            text: qsTr("General")
            color: nStyle.primaryBlackColor
            font.pixelSize: 18
            font.weight: Font.DemiBold
        }
    }
}
