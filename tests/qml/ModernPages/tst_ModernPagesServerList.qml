import QtQuick 2.15
import QtQuick.Window 2.15
import QtTest 1.15

Item {
    id: root
    width: 540
    height: 812

    property var page: null

    TestCase {
        id: test
        when: windowShown
        name: "ModernPagesServerList"

        function initTestCase() {
            warningGuard.install()
            root.Window.window.requestActivate()
            tryCompare(root.Window.window, "active", true)
            testSupport.setLanguage("en")
            testSupport.setFavorites([])
            testSupport.loadDevelopmentServers()
        }

        function init() {
            warningGuard.install()
            warningGuard.reset()
            modernUiSettings.wideMode = false
            modernUiSettings.darkMode = false
            qmlApp.clearCalls()
            var component = Qt.createComponent("qrc:/qml/modern/ServerListPage.qml")
            compare(component.status, Component.Ready, component.errorString())
            page = component.createObject(root, { width: root.width, height: root.height })
            verify(page !== null)
            page.forceActiveFocus()
            waitForRendering(page)
        }

        function cleanup() {
            if (page) {
                page.destroy()
                page = null
            }
            wait(0)
            serverListModel.collapseAll()
            recentServersModel.collapseAll()
            compare(warningGuard.count, 0, warningGuard.text)
        }

        function list(name) {
            return findChild(page, name)
        }

        // The visible delegates of a list, top to bottom.
        function rows(view) {
            var result = []
            var items = view.contentItem.children
            for (var i = 0; i < items.length; ++i) {
                if (items[i].serverId !== undefined && items[i].visible && items[i].modelRow >= 0)
                    result.push(items[i])
            }
            result.sort(function(a, b) { return a.y - b.y })
            return result
        }
        function rowByLabel(view, label) {
            var all = rows(view)
            for (var i = 0; i < all.length; ++i) {
                if (all[i].labelText === label)
                    return all[i]
            }
            return null
        }
        function labels(view) {
            return rows(view).map(function(r) { return r.labelText })
        }

        function test_tabsAndKeys_data() {
            return [
                { tag: "key 2", key: Qt.Key_2, tab: 1, list: "allList" },
                { tag: "key 3", key: Qt.Key_3, tab: 2, list: "recentList" },
                { tag: "key 1", key: Qt.Key_1, tab: 0, list: "recommendedList" },
            ]
        }
        function test_tabsAndKeys(data) {
            if (data.tab === 0)
                page.selectTab(2)
            page.forceActiveFocus()
            keyClick(data.key)
            compare(page.currentTab, data.tab)
            var view = list(data.list)
            verify(view.visible)
            var others = ["recommendedList", "allList", "recentList"].filter(function(n) { return n !== data.list })
            for (var i = 0; i < others.length; ++i)
                verify(!list(others[i]).visible)
        }

        function test_digitsTypedInSearchStayText() {
            page.focusSearch()
            keyClick(Qt.Key_2)
            compare(page.currentTab, 0)
            compare(page.searchPhrase, "2")
            page.searchPhrase = ""
        }

        function test_tabClick() {
            var tabs = ["Recommended", "All", "Recent"]
            for (var i = tabs.length - 1; i >= 0; --i) {
                var button = findTabButton(tabs[i])
                verify(button, tabs[i])
                mouseClick(button)
                compare(page.currentTab, i)
            }
        }
        function findTabButton(text) {
            var stack = [page]
            while (stack.length > 0) {
                var item = stack.pop()
                if (item.text === text && item.checkable !== undefined && item.checked !== undefined)
                    return item
                for (var i = 0; i < item.children.length; ++i)
                    stack.push(item.children[i])
                if (item.contentItem && item.contentItem !== item)
                    stack.push(item.contentItem)
            }
            return null
        }

        function test_allServersCollapsedByCountry() {
            page.selectTab(1)
            var view = list("allList")
            waitForRendering(view)
            compare(labels(view), ["France", "Germany", "Japan", "Netherlands", "Sweden", "Switzerland", "United States"])
            var japan = rowByLabel(view, "Japan")
            verify(japan.header)
            verify(!japan.expanded)
            verify(japan.flagSource.indexOf("jp") >= 0, japan.flagSource)
        }

        function test_expandArrow() {
            page.selectTab(1)
            var view = list("allList")
            var japan = rowByLabel(view, "Japan")
            var arrow = null
            for (var i = 0; i < japan.children.length; ++i) {
                var stack = [japan.children[i]]
                while (stack.length > 0) {
                    var item = stack.pop()
                    if (item.Accessible && item.Accessible.name === "Expand")
                        arrow = item
                    for (var j = 0; j < item.children.length; ++j)
                        stack.push(item.children[j])
                }
            }
            verify(arrow, "expand arrow")
            mouseClick(arrow)
            tryCompare(japan, "expanded", true)
            tryVerify(function() { return rowByLabel(view, "Tokyo") !== null })
            compare(labels(view).slice(2, 5), ["Japan", "Osaka", "Tokyo"])
            verify(rowByLabel(view, "Tokyo").indented)
            compare(rowByLabel(view, "Tokyo").flagSource, "")
            japan = rowByLabel(view, "Japan")
            japan.toggleExpanded()
            tryCompare(japan, "expanded", false)
            compare(rowByLabel(view, "Tokyo"), null)
        }

        function test_expandFromKeyboard() {
            page.selectTab(1)
            var view = list("allList")
            view.forceActiveFocus()
            compare(view.currentIndex, 0)
            keyClick(Qt.Key_Down)
            keyClick(Qt.Key_Down)
            compare(view.currentItem.labelText, "Japan")
            keyClick(Qt.Key_Right)
            tryCompare(view.currentItem, "expanded", true)
            keyClick(Qt.Key_Left)
            tryCompare(view.currentItem, "expanded", false)
        }

        function test_search_data() {
            return [
                { tag: "city expands its country", phrase: "tok", tab: 1, list: "allList", labels: ["Japan", "Tokyo"] },
                { tag: "by server name", phrase: "203.0.113.60.dev", tab: 1, list: "allList", labels: ["Switzerland", "Zurich"] },
                { tag: "case and blanks", phrase: "  OSAKA ", tab: 1, list: "allList", labels: ["Japan", "Osaka"] },
                { tag: "country keeps its cities", phrase: "germ", tab: 1, list: "allList", labels: ["Germany", "Berlin", "Frankfurt"] },
                { tag: "recommended", phrase: "amster", tab: 0, list: "recommendedList", labels: ["Amsterdam"] },
                { tag: "nothing", phrase: "zzzz", tab: 1, list: "allList", labels: [] },
            ]
        }
        function test_search(data) {
            page.selectTab(data.tab)
            page.focusSearch()
            page.searchPhrase = data.phrase
            var view = list(data.list)
            waitForRendering(view)
            compare(labels(view), data.labels)
            var empty = findChild(page, "emptyText")
            compare(empty.visible, data.labels.length === 0)
            page.searchPhrase = ""
            waitForRendering(view)
        }

        function test_searchTypedNarrowsAndWidens() {
            page.selectTab(1)
            page.focusSearch()
            var view = list("allList")
            keyClick(Qt.Key_B)
            keyClick(Qt.Key_E)
            keyClick(Qt.Key_R)
            waitForRendering(view)
            compare(labels(view), ["Germany", "Berlin"])
            keyClick(Qt.Key_Backspace)
            keyClick(Qt.Key_Backspace)
            waitForRendering(view)
            // "b" matches Berlin and the countries' other cities only where they hold a b.
            verify(labels(view).indexOf("Berlin") >= 0)
            verify(labels(view).indexOf("Tokyo") < 0)
            keyClick(Qt.Key_Backspace)
            waitForRendering(view)
            // An empty phrase after a search shows the expanded lists again.
            verify(labels(view).indexOf("Tokyo") >= 0)
        }

        function test_hiddenListCatchesUpWithPhrase() {
            page.selectTab(0)
            page.searchPhrase = "osaka"
            page.selectTab(1)
            var view = list("allList")
            waitForRendering(view)
            compare(labels(view), ["Japan", "Osaka"])
            page.searchPhrase = ""
        }

        function test_favoriteToggle() {
            page.selectTab(1)
            var view = list("allList")
            rowByLabel(view, "Netherlands").toggleExpanded()
            tryVerify(function() { return rowByLabel(view, "Amsterdam") !== null })
            var amsterdam = rowByLabel(view, "Amsterdam")
            verify(amsterdam.favoriteVisible)
            verify(!amsterdam.favorite)
            verify(!rowByLabel(view, "Netherlands").favoriteVisible)
            amsterdam.toggleFavorite()
            compare(qmlApp.calls.join("|"), "setFavorite 192.0.2.20 1")
            tryCompare(amsterdam, "favorite", true)

            // The recent tab's favourites group shows it.
            page.selectTab(2)
            var recent = list("recentList")
            waitForRendering(recent)
            compare(labels(recent), ["Favorite Servers", "Recent Servers"])
            rowByLabel(recent, "Favorite Servers").activate()
            tryVerify(function() { return labels(recent).indexOf("Amsterdam") === 1 })
            var shown = rowByLabel(recent, "Amsterdam")
            verify(shown.favorite)
            compare(shown.detailText, "Netherlands")

            // Unfavouriting from the keyboard removes it from the open group.
            recent.forceActiveFocus()
            recent.currentIndex = 1
            keyClick(Qt.Key_F)
            tryVerify(function() { return labels(recent).indexOf("Amsterdam") < 0 })
            compare(qmlApp.calls[1], "setFavorite 192.0.2.20 0")
            page.selectTab(1)
            tryCompare(rowByLabel(list("allList"), "Amsterdam"), "favorite", false)
        }

        function test_favoriteStarClick() {
            page.selectTab(0)
            var view = list("recommendedList")
            var row = rows(view)[0]
            var star = null
            var stack = [row]
            while (stack.length > 0) {
                var item = stack.pop()
                if (item.Accessible && item.Accessible.name === "Add to favorites")
                    star = item
                for (var i = 0; i < item.children.length; ++i)
                    stack.push(item.children[i])
            }
            verify(star, "star button")
            mouseClick(star)
            tryCompare(row, "favorite", true)
            mouseClick(star)
            tryCompare(row, "favorite", false)
            compare(qmlApp.calls.length, 2)
        }

        function test_clickChoosesServer() {
            page.selectTab(0)
            var view = list("recommendedList")
            var chosen = []
            page.serverSelected.connect(function(id) { chosen.push(id) })
            var row = rowByLabel(view, "Frankfurt")
            verify(row)
            mouseClick(row, 60, row.height / 2)
            compare(chosen, ["192.0.2.11"])
            compare(recomendedServersModel.serverIp, "192.0.2.11")
            tryCompare(row, "chosen", true)
            // From the keyboard: Enter on the current row.
            view.forceActiveFocus()
            view.currentIndex = 0
            keyClick(Qt.Key_Return)
            compare(chosen.length, 2)
        }

        function test_countryHeaderChoosesCountry() {
            page.selectTab(1)
            var view = list("allList")
            var searched = []
            var handler = function(code) { searched.push(code) }
            serverListModel.searchCountry.connect(handler)
            mouseClick(rowByLabel(view, "Japan"), 80, 20)
            serverListModel.searchCountry.disconnect(handler)
            compare(searched, ["jp"])
            compare(serverListModel.locationText, "Search")
        }

        function test_noItemsToDisplay() {
            testSupport.clearServers()
            // The recent list always has its two group headers.
            for (var tab = 0; tab < 2; ++tab) {
                page.selectTab(tab)
                var empty = findChild(page, "emptyText")
                verify(empty.visible)
                verify(!page.currentList.visible)
            }
            testSupport.loadDevelopmentServers()
            page.selectTab(1)
            verify(!findChild(page, "emptyText").visible)
            verify(list("allList").visible)
        }

        function test_backButton() {
            var backs = 0
            page.backRequested.connect(function() { backs += 1 })
            modernUiSettings.wideMode = true
            verify(!page.backButtonVisible)
            modernUiSettings.wideMode = false
            verify(page.backButtonVisible)
            page.forceActiveFocus()
            keyClick(Qt.Key_Tab, Qt.ShiftModifier)
            wait(0)
        }
    }
}
