// VerticalScrollBar: a thin rounded vertical scroll bar whose policy follows the
// settings' "ScrollBar policy" (0 Auto, 1 Off, 2 On) unless `policy` is set.
// Use: Flickable { ScrollBar.vertical: VerticalScrollBar {} }.
import QtQuick 2.15
import QtQuick.Controls 2.15

ScrollBar {
    id: bar

    // The settings' scroll-bar choice as a ScrollBar policy.
    function policyFromSettings(value) {
        return value === 1 ? ScrollBar.AlwaysOff : value === 2 ? ScrollBar.AlwaysOn : ScrollBar.AsNeeded
    }

    policy: policyFromSettings(settings.scrollBarPolicy)
    minimumSize: 0.08
    padding: 2

    contentItem: Rectangle {
        implicitWidth: 6
        implicitHeight: 40
        radius: 3
        color: theme.scrollBarColor
        opacity: bar.policy === ScrollBar.AlwaysOn || bar.active ? (bar.pressed ? 1.0 : 0.75) : 0.0
        Behavior on opacity { NumberAnimation { duration: 200 } }
    }
}
