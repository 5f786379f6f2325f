// The state Utils.js shares between every file that imports it: the main window.
.pragma library

var mainWindow = null
