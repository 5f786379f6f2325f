// HorizontalSeparator: a one-pixel line across its width in the theme's border colour.
// Public: `lineColor`.
import QtQuick 2.15

Rectangle {
    property color lineColor: theme.borderColor !== undefined ? theme.borderColor
                                                                : theme.generalListViewSeparatorColor
    implicitWidth: 100
    implicitHeight: 1
    color: lineColor
}
