// SettingsComboBox: a settings row of a title above a drop-down list (the look's
// AComboBox). The choice survives a change of the list's texts (a new language).
// Public: `title`, `model`, `textRole`, `currentIndex` (alias of the list's),
//   `comboBox`; signal activated(int index) for the user's choices.
import QtQuick 2.15
import ALabel 1.0
import AComboBox 1.0

Column {
    id: row

    property alias title: titleLabel.text
    property alias model: combo.model
    property alias textRole: combo.textRole
    property alias currentIndex: combo.currentIndex
    readonly property alias comboBox: combo

    signal activated(int index)

    spacing: 8

    ALabel {
        id: titleLabel
        width: parent.width
        wrapMode: Text.Wrap
        Accessible.ignored: true
    }
    AComboBox {
        id: combo

        // The index kept across model changes (retranslation rebuilds the texts).
        property int keptIndex: -1

        width: parent.width
        accessibleName: titleLabel.text
        onActivated: {
            keptIndex = index
            row.activated(index)
        }
        onCurrentIndexChanged: if (currentIndex >= 0) keptIndex = currentIndex
        onModelChanged: if (keptIndex >= 0 && keptIndex < count) currentIndex = keptIndex
        onCountChanged: if (keptIndex >= 0 && keptIndex < count && currentIndex !== keptIndex) currentIndex = keptIndex
    }
}
