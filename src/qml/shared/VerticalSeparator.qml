// VerticalSeparator: a one-pixel line down its height in the theme's border colour.
// Public: `lineColor`.
import QtQuick 2.15

Rectangle {
    property color lineColor: theme.borderColor !== undefined ? theme.borderColor
                                                                : theme.generalListViewSeparatorColor
    implicitWidth: 1
    implicitHeight: 100
    color: lineColor
}
