// Stands in for the settings content in the settings window tests: counts the saves.
import QtQuick 2.15

Item {
    property int saves: 0
    function saveData() { saves += 1 }
}
