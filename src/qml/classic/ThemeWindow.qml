// The theme editor of the classic look (theme-editor mode only): beside the main window,
// it edits the classic theme live; the preview shows classic controls.
import QtQuick 2.15

import "../shared/themeeditor"

ThemeEditorWindow {
    id: window
    objectName: "ThemeWindow"

    initialSection: "App property"
    colorEditMenu: false
    previewComponent: Component { ThemePreview {} }
}
