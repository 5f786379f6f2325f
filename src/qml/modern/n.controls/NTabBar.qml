// NTabBar: a rounded segmented tab bar; fill it with ATabButton items.
// Public: everything of TabBar (currentIndex, count, contentChildren).
// Keys: Tab reaches the current tab; Left and Right move between the tabs.
import QtQuick 2.15
import QtQuick.Controls 2.15

TabBar {
    id: control

    padding: 4
    spacing: nStyle.spacingXSmall
    focusPolicy: Qt.StrongFocus
    Accessible.role: Accessible.PageTabList

    Keys.onLeftPressed: if (currentIndex > 0) currentIndex = currentIndex - 1
    Keys.onRightPressed: if (currentIndex < count - 1) currentIndex = currentIndex + 1

    background: Rectangle {
        implicitHeight: nStyle.widgetHeight + 8
        radius: 14
        color: nStyle.tabBackgroundColor === "transparent" ? nStyle.tabNonSelectedColor
                                                            : nStyle.tabBackgroundColor
    }
}
