// The list of one server model (recommended, all or recent servers) on the server list
// page. Without a search phrase it shows the model's rows as they are; with one it shows
// only the rows the model finds visible for the phrase (attrVisible), which it works out
// once per change of the phrase or of the rows instead of once per row it would create.
import QtQuick 2.15
import QtQuick.Controls 2.15

ListView {
    id: view

    property var listModel
    property string phrase: ""
    // Whether this list is the one shown; a hidden list catches up with the phrase when it
    // is shown again.
    property bool shown: true
    property int revision: 0
    // The model rows shown while a phrase is set, in order.
    property var shownRows: []
    // Whether the list shows shownRows (a phrase is set) instead of the model's rows. It is
    // switched before the model expands every group, so that the view never follows the
    // hundred insertions of an expansion one by one.
    property bool filtered: false
    readonly property bool modelHasRows: listModel ? listModel.isEmpty : false

    // The phrase the model was last expanded for and the one the rows were filtered for.
    property string expandedPhrase: ""
    property string filteredPhrase: ""
    property int rowsStamp: 0
    property int filteredStamp: -1

    signal serverActivated(string serverId)

    function simplified(text) {
        return text.replace(/\s+/g, " ").trim()
    }

    function applyPhrase() {
        if (!listModel || !shown)
            return
        var p = simplified(phrase)
        if (phrase !== expandedPhrase) {
            expandedPhrase = phrase
            if (p !== "" && !filtered) {
                // Detached from the model while the groups open.
                shownRows = []
                filtered = true
            }
            listModel.expandAll()
        }
        filterRows()
    }

    function filterRows() {
        if (!listModel)
            return
        var p = simplified(phrase)
        if (p === "") {
            filtered = false
            shownRows = []
            filteredPhrase = ""
            filteredStamp = rowsStamp
            return
        }
        var rows = []
        var previous = filteredPhrase
        if (filteredStamp === rowsStamp && previous !== ""
                && p.toLowerCase().indexOf(previous.toLowerCase()) >= 0) {
            // A longer phrase only narrows what the shorter one found.
            var candidates = shownRows
            for (var i = 0; i < candidates.length; ++i) {
                if (listModel.attrVisible(candidates[i], p))
                    rows.push(candidates[i])
            }
        } else {
            var n = listModel.rowCount()
            for (var r = 0; r < n; ++r) {
                if (listModel.attrVisible(r, p))
                    rows.push(r)
            }
        }
        var keepY = contentY
        shownRows = rows
        filtered = true
        filteredPhrase = p
        filteredStamp = rowsStamp
        if (currentIndex >= rows.length)
            currentIndex = rows.length > 0 ? 0 : -1
        contentY = Math.max(originY, Math.min(keepY, originY + contentHeight - height))
    }

    function rowsChanged() {
        rowsStamp += 1
        if (simplified(phrase) !== "")
            Qt.callLater(view.refreshRows)
    }
    function refreshRows() {
        if (simplified(phrase) !== "" && filteredStamp !== rowsStamp)
            filterRows()
    }

    onPhraseChanged: applyPhrase()
    onShownChanged: applyPhrase()
    onListModelChanged: { rowsStamp += 1; applyPhrase() }

    model: filtered ? shownRows.length : listModel
    clip: true
    boundsBehavior: Flickable.StopAtBounds
    keyNavigationEnabled: true
    highlightMoveDuration: 0
    currentIndex: -1
    activeFocusOnTab: true
    reuseItems: true
    cacheBuffer: 104

    Accessible.role: Accessible.List

    onActiveFocusChanged: {
        if (activeFocus && currentIndex < 0 && count > 0)
            currentIndex = 0
    }

    Connections {
        target: view.listModel
        ignoreUnknownSignals: true
        function onRowsInserted() { view.rowsChanged() }
        function onRowsRemoved() { view.rowsChanged() }
        function onModelReset() { view.rowsChanged() }
        function onLayoutChanged() { view.rowsChanged() }
        function onDataChanged() { view.revision += 1 }
        function onExpandableStateChanged() { view.revision += 1 }
        function onServerIpChanged() { view.revision += 1 }
    }

    delegate: ServerListRow {
        width: ListView.view ? ListView.view.width : 0
        listModel: view.listModel
        modelRow: view.filtered ? (index < view.shownRows.length ? view.shownRows[index] : -1) : index
        revision: view.revision
        current: ListView.isCurrentItem
        focus: ListView.isCurrentItem
        chosen: serverId !== "" && view.listModel && serverId === view.listModel.serverIp
        onActivated: {
            view.currentIndex = index
            view.serverActivated(serverId)
        }
    }

    ScrollBar.vertical: ScrollBar {
        policy: ScrollBar.AsNeeded
    }
}
