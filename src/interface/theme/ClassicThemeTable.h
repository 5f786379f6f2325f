// The classic look's properties, one line each:
//   P(C++ type, id, tool tip, section, data type, light value, dark value)   published to QML
//   H(...)                                                                  not published
// The light value applies when the theme's dark style is off, the dark value when it is on.
// ClassicTheme turns each line into its built-in value, its read-only QML property, its
// change signal and its place in the change notices.
#pragma once

// Every row gives a property id, a tool tip, a section number, a data type and two built-in
// values. initializePropertiesMap expands P and H rows alike, so hidden rows such as
// appPropertyDarkStyle still get a value. The property, getter, signal and notice macros skip H
// rows. For example, generalBackgroundColor holds "#102847" when the dark style is on and
// "#f6f7f9" when it is off. The two Image rows, the logo and the background, are the pictures that
// saving copies beside the theme file.
#define VARNEL_CLASSIC_THEME_TABLE(P, H)                                                           \
    H(bool, settingsPageShowLogs, "Show logs", 10, Bool, true, true)                               \
    H(bool, appPropertyDarkStyle, "Use dark style", 10, Bool, true, true)                          \
    P(QString, generalBackgroundImage, "Background image (400x650)", 9, Image, "", "")             \
    P(QString, generalLogoFileName, "Logo image (400x50)", 9, Image,                               \
      "qrc:/resources/icons/vpn.png", "qrc:/resources/icons/vpn.png")                              \
    P(QString, generalBackgroundColor, "Background color", 0, Color, "#f6f7f9", "#102847")         \
    P(QString, generalHeaderBackgroundColor, "Header background color", 0, Color, "white",         \
      "#081c37")                                                                                   \
    P(QString, generalTextFieldBorderColor, "Textfield border color", 0, Color, "#e7e9f2",         \
      "#3f5673")                                                                                   \
    P(QString, generalSectionColor, "Section color", 0, Color, "#ffffff", "#133054")               \
    P(QString, errorColor, "Error color", 0, Color, "#e5484d", "#e5484d")                          \
    P(QString, successColor, "Success color", 0, Color, "#35cb73", "#35cb73")                      \
    P(QString, scrollBarColor, "ScrollBar color", 0, Color, "#b3bac1", "#b3bac1")                  \
    P(QString, settingsPageHeaderBackgroundColor, "Settings page, header background color", 0,     \
      Color, "white", "white")                                                                     \
    P(QString, generalListViewItemActiveColor, "Active color", 3, Color, "white", "#183254")       \
    P(QString, generalListViewItemBackgroundColor, "Item background color", 3, Color, "#f7f8fa",   \
      "#102847")                                                                                   \
    P(QString, generalListViewSeparatorColor, "Separator color", 3, Color, "#e8eaf2", "#1f4571")   \
    P(QString, generalDefaultLabelColor, "Label 1", 2, Color, "black", "white")                    \
    P(QString, generalBrightLabelColor, "Label 2", 2, Color, "black", "white")                     \
    P(QString, settingsPageDefaultLabelColor1, "Label 3", 2, Color, "#555252", "white")            \
    P(QString, generalGreyLabelColor, "Label 4", 2, Color, "#b2b2b2", "white")                     \
    P(QString, settingsPageDefaultLabelColor2, "Label 5", 2, Color, "#9a9a9a", "black")            \
    P(QString, generalLabelOpacity, "Label 3, opacity", 2, Float, "1.0", "0.5")                    \
    P(QString, generalGreyLabelOpacity, "Label 4, opacity", 2, Float, "1.0", "0.4")                \
    P(QString, generalSmallGreyLabelOpacity, "Label 5, opacity", 2, Float, "1.0", "0.2")           \
    P(QString, generalButtonBackgroundColor, "Background color", 1, Color, "#35cb73", "#f7f8fa")   \
    P(QString, generalButtonBackgroundColorPressed, "Background color when item pressed", 1,       \
      Color, "#000000", "#35cb73")                                                                 \
    P(QString, generalButtonTextColor, "Text color", 1, Color, "white", "black")                   \
    P(QString, generalButtonTextColorPressed, "Text color when item pressed", 1, Color, "white",   \
      "white")                                                                                     \
    P(bool, generalComboBoxUsesListViewTheme, "Combobox uses listView theme", 11, Bool, false,     \
      false)                                                                                       \
    P(QString, generalTabBackgroundColor, "Background color", 6, Color, "white", "#081c37")        \
    P(QString, generalTabFontColor, "Font color", 6, Color, "black", "white")                      \
    P(QString, generalTabNonSelectedColor, "Non selected item color", 6, Color, "#e7e9f2",         \
      "#1c3659")                                                                                   \
    P(QString, generalTabSelectedColor, "Selected item color", 6, Color, "#35cb73", "#35cb73")     \
    H(QString, connectionPageSettingsButtonIconColor, "", -1, Color, "auto", "auto")               \
    P(QString, connectionPageSettingsButtonBackgroundColor, "Background color", 7, Color, "white", \
      "#f7f8fa")                                                                                   \
    P(QString, connectionPageSettingsButtonBackgroundColorPressed,                                 \
      "Background color when item pressed", 7, Color, "white", "#35cb73")                          \
    P(QString, connectionPageSettingsButtonTextColor, "Text color", 7, Color, "black", "black")    \
    P(QString, connectionPageSettingsButtonTextColorPressed, "Text color when item pressed", 7,    \
      Color, "black", "white")                                                                     \
    P(QString, generalSwitchBackgroundColor, "Background color", 5, Color, "#e7e9f2", "#102847")   \
    P(QString, generalSwitchBackgroundColorChecked, "Background color in checked state", 5, Color, \
      "#b4f8d0", "#7aefaa")                                                                        \
    P(QString, generalSwitchIndicatorColor, "Indicator color", 5, Color, "#9e9ea2", "#2b568a")     \
    P(QString, generalSwitchIndicatorColorChecked, "Indicator color int checked state", 5, Color,  \
      "#35cb73", "#35cb73")                                                                        \
    P(QString, generalRadioButtonBackgroundColor, "Background color", 4, Color, "transparent",     \
      "transparent")                                                                               \
    P(QString, generalRadioButtonBorderColor, "Border color", 4, Color, "#efefef", "#efefef")      \
    P(QString, generalRadioButtonSelectedColor, "Color when item selected", 4, Color, "#35cb73",   \
      "#35cb73")                                                                                   \
    P(QString, connectionPageCirclesColor, "Disconnected state, circles color", 8, Color,          \
      "#dedfe1", "#193151")                                                                        \
    P(QString, connectionPageVpnDisconnectedButtonGradientColor1,                                  \
      "Disconnected state, gradient color 1", 8, Color, "#d0d2d5", "#1c3658")                      \
    P(QString, connectionPageVpnDisconnectedButtonGradientColor2,                                  \
      "Disconnected state, gradient color 2", 8, Color, "#eff0f1", "#245698")                      \
    P(QString, connectionPageVpnDisconnectedButtonGradientColor3,                                  \
      "Disconnected state, gradient color 3", 8, Color, "#d0d2d5", "#1d4170")                      \
    P(QString, connectionPageVpnSwitchBackgroundColor,                                             \
      "Disconnected state, switch item, background color", 8, Color, "white", "white")             \
    P(QString, connectionPageVpnSwitchLabelColor, "Disconnected state, switch item, label color",  \
      8, Color, "#dcdcdc", "#dcdcdc")                                                              \
    P(QString, connectionPageVpnConnectedButtonGradientColor1,                                     \
      "Connected state, gradient color 1", 8, Color, "#64a9ff", "#64a9ff")                         \
    P(QString, connectionPageVpnConnectedButtonGradientColor2,                                     \
      "Connected state, gradient color 2", 8, Color, "#00ff64", "#00ff64")                         \
    P(QString, connectionPageVpnConnectedButtonGradientColor3,                                     \
      "Connected state, gradient color 3", 8, Color, "#5ebee1", "#5ebee1")                         \
    P(QString, connectionPageVpnDurationLabelColor, "Connected state, duration, label color", 8,   \
      Color, "black", "black")                                                                     \
    P(QString, connectionPageVpnDurationBackgroundColor,                                           \
      "Connected state, duration, background color", 8, Color, "#f1f0f0", "#f1f0f0")               \
    P(QString, connectionPageVpnTimerLabelColor, "Connected state, timer, label color", 8, Color,  \
      "#2bbd64", "#2bbd64")
