// The modern look's properties, one line each:
//   S(C++ type, QML name, id, tool tip, section, data type, base light, base dark,
//     second light, second dark)                    also set by the second palette
//   B(C++ type, QML name, id, tool tip, section, data type, base light, base dark)
//                                                   base palette only
// A colour keeps its light and dark value together ("light/dark"); the interface reads the
// half that matches the dark mode. An empty tool tip shows the id. ModernTheme turns each
// line into its built-in values, its read-only QML property, its change signal and its
// place in the change notices.
#pragma once

// initializeColors reads each row's base light and dark values. Outside embedded-only mode,
// initializePropertiesMap replaces S rows with their second pair, while B rows keep their base
// values. Rows that are not colours keep only their light value, so (true, true) stores true. The
// QML name names the property, getter and signal, while the id is the stored key. For example,
// primaryBlackColor is published as primaryFontColor. accentColor starts as "#2cc76b" in both
// halves and becomes "#2d7cbb" with the second palette.
#define VARNEL_MODERN_THEME_TABLE(S, B)                                                            \
    S(QString, gray01Color, gray01Color, "Gray color 1", 0, Color,                                 \
      predefinedGray01ColorPair().first, predefinedGray01ColorPair().second,                       \
      predefinedGray01ColorPair().first, predefinedGray01ColorPair().second)                       \
    S(QString, gray02Color, gray02Color, "Gray color 2", 0, Color,                                 \
      predefinedGray02ColorPair().first, predefinedGray02ColorPair().second,                       \
      predefinedGray02ColorPair().first, predefinedGray02ColorPair().second)                       \
    S(QString, gray03Color, gray03Color, "Gray color 3", 0, Color,                                 \
      predefinedGray03ColorPair().first, predefinedGray03ColorPair().second,                       \
      predefinedGray03ColorPair().first, predefinedGray03ColorPair().second)                       \
    S(QString, appBackgroundColor, appBackgroundColor, "App background color", 0, Color,           \
      colorFromRgbAlpha(179, 186, 193, 0.15), "#141515", "white", "#102847")                       \
    S(QString, generalBackgroundColor, generalBackgroundColor, "Background color", 0, Color,       \
      "white", "#212423", "white", "#133054")                                                      \
    S(QString, menuColor, menuColor, "Menu color", 0, Color, "#001830",                            \
      colorFromRgbAlpha(13, 18, 16, 1.0), "#081c37", "#081c37")                                    \
    S(QString, accentColor, accentColor, "Accent color", 0, Color, "#2cc76b", "#2cc76b",           \
      "#2d7cbb", "#2d7cbb")                                                                        \
    S(QString, selectionColor, selectionColor, "Selection color", 0, Color, "#2cc76b", "#2cc76b",  \
      "#2d7cbb", "#2d7cbb")                                                                        \
    S(QString, borderColor, borderColor, "Border color", 0, Color, "#dcdfe3", "#2c3030",           \
      "#dcdfe3", "#3f5673")                                                                        \
    S(QString, primaryBlackColor, primaryFontColor, "Primary font color", 0, Color, "#001830",     \
      "white", "black", "white")                                                                   \
    S(QString, searchTextFieldBackgroundColor, searchTextFieldBackgroundColor,                     \
      "SearchTextField background color", 0, Color, "#f8f9f9", "#2c3030", "#f8f9f9", "#3f5673")    \
    S(QString, switchBackgroundColor, switchBackgroundColor, "Switch background color", 5, Color,  \
      "#f8f9f9", "#2c3030", "#f8f9f9", "#102847")                                                  \
    S(QString, switchBackgroundColorChecked, switchBackgroundColorChecked,                         \
      "Switch background color (checked)", 5, Color, "#2cc76b", "#2cc76b", "#75b4cf", "#75b4cf")   \
    S(QString, switchIndicatorColor, switchIndicatorColor, "Switch indicator color", 5, Color,     \
      "white", "white", "#dcdfe3", "#2b568a")                                                      \
    S(QString, switchIndicatorColorChecked, switchIndicatorColorChecked,                           \
      "Switch indicator color (checked)", 5, Color, "white", "white", "#2d7cbb", "#2d7cbb")        \
    S(QString, menuItemSwitchBackgroundColor, menuItemSwitchBackgroundColor,                       \
      "MenuItemSwitch background color", 5, Color, "#f8f9f9", "#2c3030", "#102847", "#102847")     \
    S(QString, menuItemSwitchBackgroundColorChecked, menuItemSwitchBackgroundColorChecked,         \
      "MenuItemSwitch background color (checked)", 5, Color, "#2cc76b", "#2cc76b", "#75b4cf",      \
      "#75b4cf")                                                                                   \
    S(QString, menuItemSwitchIndicatorColor, menuItemSwitchIndicatorColor,                         \
      "MenuItemSwitch indicator color", 5, Color, "white", "white", "#2b568a", "#2b568a")          \
    S(QString, menuItemSwitchIndicatorColorChecked, menuItemSwitchIndicatorColorChecked,           \
      "MenuItemSwitch indicator color (checked)", 5, Color, "white", "white", "#2d7cbb",           \
      "#2d7cbb")                                                                                   \
    S(QString, navigationButtonBackgroundColor, navigationButtonBackgroundColor,                   \
      "NavigationButton background color", 5, Color, "#f8f9f9", "#2c3030", "#f8f9f9", "#081c37")   \
    S(QString, tabBackgroundColor, tabBackgroundColor, "Tab background color", 6, Color,           \
      "transparent", "transparent", "#081c37", "#081c37")                                          \
    S(QString, tabFontColor, tabFontColor, "Tab font color", 6, Color, "#001830", "white",         \
      "white", "white")                                                                            \
    S(QString, tabNonSelectedColor, tabNonSelectedColor, "Tab color (non selected)", 6, Color,     \
      "#dcdfe3", "#2c3030", "#dcdfe3", "#1c3659")                                                  \
    S(QString, tabSelectedColor, tabSelectedColor, "Tab color (selected)", 6, Color, "#2cc76b",    \
      "#2cc76b", "#2d7cbb", "#2d7cbb")                                                             \
    S(QString, radioButtonBackgroundColor, radioButtonBackgroundColor,                             \
      "RadioButton background color", 4, Color, "white", "white", "transparent", "transparent")    \
    S(QString, radioButtonBorderColor, radioButtonBorderColor, "RadioButton border color", 4,      \
      Color, "#dcdfe3", "#2c3030", "#efefef", "#efefef")                                           \
    S(QString, radioButtonSelectedColor, radioButtonSelectedColor, "RadioButton color (selected)", \
      4, Color, "#2cc76b", "#2cc76b", "#2d7cbb", "#2d7cbb")                                        \
    S(QString, vpnConnectionButtonDisconnectedStateColor1,                                         \
      vpnConnectionButtonDisconnectedStateColor1, "VPN button (disconnected state, color 1)", 8,   \
      Color, "#ffe3b3", "#ffe3b3", "#ffe3b3", "#ffe3b3")                                           \
    S(QString, vpnConnectionButtonConnectedStateColor1, vpnConnectionButtonConnectedStateColor1,   \
      "VPN button (connected state, color 1)", 8, Color, "#2cc76b", "#2cc76b", "#2d7cbb",          \
      "#2d7cbb")                                                                                   \
    S(QString, vpnConnectionButtonDisconnectedStateColor2,                                         \
      vpnConnectionButtonDisconnectedStateColor2, "VPN button (disconnected state, color 2)", 8,   \
      Color, "#f4daad", "#f4daad", "#f4daad", "#f4daad")                                           \
    S(QString, vpnConnectionButtonConnectedStateColor2, vpnConnectionButtonConnectedStateColor2,   \
      "VPN button (connected state, color 2)", 8, Color, "#44c05f", "#44c05f", "#5ebee1",          \
      "#5ebee1")                                                                                   \
    S(QString, vpnConnectionButtonColor3, vpnConnectionButtonColor3, "VPN button (color 3)", 8,    \
      Color, "#fffdf8", "#2a2b23", "#fffdf8", "#1c3658")                                           \
    S(QString, secondaryTextColor, secondaryTextColor, "Secondary text color", 0, Color,           \
      "#5a6677", "#b3bac1", "#5a6677", "#9fb0c3")                                                  \
    S(QString, errorColor, errorColor, "Error color", 0, Color, "#e5484d", "#ff6b6b", "#e5484d",   \
      "#ff6b6b")                                                                                   \
    S(QString, errorBackgroundColor, errorBackgroundColor, "Error background color", 0, Color,     \
      "#d64545", "#d64545", "#d64545", "#d64545")                                                  \
    S(QString, successColor, successColor, "Success color", 0, Color, "#1f9d55", "#3ddc84",        \
      "#1f9d55", "#3ddc84")                                                                        \
    S(QString, warningColor, warningColor, "Warning color", 0, Color, "#ad5700", "#ffb224",        \
      "#ad5700", "#ffb224")                                                                        \
    S(QString, scrollBarColor, scrollBarColor, "ScrollBar color", 0, Color,                        \
      predefinedGray02ColorPair().first, predefinedGray02ColorPair().second,                       \
      predefinedGray02ColorPair().first, predefinedGray02ColorPair().second)                       \
    S(QString, hairlineColor, hairlineColor, "Hairline color", 0, Color, "#1f000000", "#1fffffff", \
      "#1f000000", "#1fffffff")                                                                    \
    S(QString, cardColor, cardColor, "Card color", 0, Color, "#f8f9f9", "#0fffffff", "#f8f9f9",    \
      "#0fffffff")                                                                                 \
    S(QString, cardHoveredColor, cardHoveredColor, "Card color (hovered)", 0, Color, "#f1f2f2",    \
      "#1affffff", "#f1f2f2", "#1affffff")                                                         \
    S(QString, badgeColor, badgeColor, "Badge background color", 0, Color, "#1f2e7dba",            \
      "#592e7dba", "#1f2e7dba", "#592e7dba")                                                       \
    S(QString, overlayColor, overlayColor, "Busy overlay color", 0, Color, "#99ffffff",            \
      "#99081c38", "#99ffffff", "#99081c38")                                                       \
    S(QString, toolTipBackgroundColor, toolTipBackgroundColor, "ToolTip background color", 0,      \
      Color, "#1d2733", "#2b3e5a", "#1d2733", "#2b3e5a")                                           \
    S(QString, brandGradientColor, brandGradientColor, "Brand panel gradient color", 0, Color,     \
      "#133054", "#133054", "#133054", "#133054")                                                  \
    S(QString, brandTextColor, brandTextColor, "Text color on the brand color", 0, Color,          \
      "#dce6f2", "#dce6f2", "#dce6f2", "#dce6f2")                                                  \
    S(QString, brandAccentColor, brandAccentColor, "Accent color on the brand color", 0, Color,    \
      "#5ebee1", "#5ebee1", "#5ebee1", "#5ebee1")                                                  \
    S(QString, brandAlertColor, brandAlertColor, "Alert color on the brand color", 0, Color,       \
      "#ff8a80", "#ff8a80", "#ff8a80", "#ff8a80")                                                  \
    S(QString, favoriteColor, favoriteColor, "Favorite star color", 0, Color, "#f5b301",           \
      "#f5b301", "#f5b301", "#f5b301")                                                             \
    S(QString, radioButtonIdleBorderColor, radioButtonIdleBorderColor,                             \
      "RadioButton border color (not selected)", 4, Color, "#a3a5a8", "#2c3030", "#b1b1b1",        \
      "#efefef")                                                                                   \
    S(QString, vpnConnectionButtonDisconnectedIconColor, vpnConnectionButtonDisconnectedIconColor, \
      "VPN button (disconnected state, icon color)", 8, Color, "#e39a1c", "#e39a1c", "#e39a1c",    \
      "#e39a1c")                                                                                   \
    S(QString, vpnConnectionIpFlagBackgroundColor, vpnConnectionIpFlagBackgroundColor,             \
      "Current IP, flag background color", 8, Color, "#1c3659", "#1c3659", "#1c3659", "#1c3659")   \
    S(bool, vpnConnectionButtonSwitchOnOffVisible, vpnConnectionButtonSwitchOnOffVisible, "", 8,   \
      Bool, true, true, true, true)                                                                \
    B(uint, vpnConnectionDuLabelTitleFontSize, vpnConnectionDuLabelTitleFontSize, "", 8, Float,    \
      12, 12)                                                                                      \
    B(uint, vpnConnectionDuLabelValueFontSize, vpnConnectionDuLabelValueFontSize, "", 8, Float,    \
      16, 16)                                                                                      \
    B(QString, vpnConnectionIpLabelTitleColor, vpnConnectionIpLabelTitleColor, "", 8, Color,       \
      "white", "#b2b2b2")                                                                          \
    B(uint, vpnConnectionIpLabelTitleFontSize, vpnConnectionIpLabelTitleFontSize, "", 8, Float,    \
      12, 12)                                                                                      \
    B(uint, vpnConnectionIpLabelValueFontSize, vpnConnectionIpLabelValueFontSize, "", 8, Float,    \
      13, 13)                                                                                      \
    B(QString, generalBackgroundImage, generalBackgroundImage, "Background image (540x812)", 9,    \
      Image, "n/background", "n/background")
