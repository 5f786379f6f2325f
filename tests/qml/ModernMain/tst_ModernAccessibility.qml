// Every control of the modern look's pages that the keyboard can reach has an accessible
// name.
import QtQuick 2.15
import QtTest 1.15

ModernWindowTestCase {
    name: "ModernAccessibility"

    function reachable(item) {
        if (!item.visible || !item.enabled)
            return false
        if (item.activeFocusOnTab === true)
            return true
        return item.focusPolicy !== undefined && (item.focusPolicy & Qt.TabFocus) !== 0
    }

    // The keyboard-reachable items below `root` that have no accessible name.
    function unnamed(root) {
        var result = []
        var stack = [root]
        while (stack.length > 0) {
            var item = stack.pop()
            if (!item || !item.visible)
                continue
            if (item !== root && reachable(item)) {
                var name = item.Accessible.name
                if (!name || name === "")
                    result.push(item.objectName || item.toString())
            }
            for (var i = 0; i < item.children.length; ++i)
                stack.push(item.children[i])
        }
        return result
    }

    function test_pages_data() {
        return [
            { tag: "login", page: "login", wide: false, open: "" },
            { tag: "vpn page slim", page: "main", wide: false, open: "" },
            { tag: "vpn page wide", page: "main", wide: true, open: "" },
            { tag: "menu expanded", page: "main", wide: false, open: "menu" },
            { tag: "settings slim", page: "main", wide: false, open: "openSettings" },
            { tag: "settings wide", page: "main", wide: true, open: "openSettings" },
            { tag: "server list", page: "main", wide: false, open: "openServerList" }
        ]
    }

    function test_pages(data) {
        fixture.setWideMode(data.wide)
        var window = createWindow()
        tryCompare(window, "currentPage", "login")
        window.currentPage = data.page
        if (data.open === "menu")
            modernUiSettings.menuInIconMode = false
        else if (data.open !== "")
            window[data.open]()
        wait(400)
        var missing = unnamed(window.contentItem)
        compare(missing.length, 0, "without accessible name: " + missing.join(", "))
    }
}
