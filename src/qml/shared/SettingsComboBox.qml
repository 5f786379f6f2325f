// SettingsComboBox: a settings row of a title above a drop-down list (the look's
// AComboBox). The choice survives a change of the list's texts (a new language).
// Public: `title`, `model`, `textRole`, `currentIndex` (the choice; the list follows it,
//   also after its texts change), `comboBox`; signal activated(int index) for the user's
//   choices.
import QtQuick 2.15
import ALabel 1.0
import AComboBox 1.0

Column {
    id: row

    property alias title: titleLabel.text
    property alias model: combo.model
    property alias textRole: combo.textRole
    property int currentIndex: -1
    readonly property alias comboBox: combo

    signal activated(int index)

    // A new model (new texts after a language change) resets the list's index.
    function restoreIndex() {
        if (combo.currentIndex !== currentIndex && currentIndex < combo.count)
            combo.currentIndex = currentIndex
    }

    onCurrentIndexChanged: restoreIndex()

    spacing: theme.spacingSmall

    ALabel {
        id: titleLabel
        width: parent.width
        wrapMode: Text.Wrap
        Accessible.ignored: true
    }
    AComboBox {
        id: combo

        width: parent.width
        accessibleName: titleLabel.text
        onActivated: {
            row.currentIndex = index
            row.activated(index)
        }
        onModelChanged: {
            row.restoreIndex()
            Qt.callLater(row.restoreIndex)
        }
        onCountChanged: row.restoreIndex()
    }
}
