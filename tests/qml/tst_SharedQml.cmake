# The shared QML test runs the QML test files of SharedQml/ with Qt Quick Test on a
# virtual X display (Xvfb, wide enough for the wide window) with the xcb platform; it
# also renders the shared windows and the settings content to build/screenshots/shared.
target_link_libraries(${TEST_TARGET} PRIVATE Qt5::QuickTest Qt5::Quick Qt5::Qml)
set_target_properties(${TEST_TARGET} PROPERTIES CROSSCOMPILING_EMULATOR
    "xvfb-run;-a;-s;-screen 0 1600x1024x24 -nolisten tcp")
set_property(TEST ${TEST_NAME} APPEND PROPERTY ENVIRONMENT
    "QT_QPA_PLATFORM=xcb" "DBUS_SESSION_BUS_ADDRESS=unix:path=/nonexistent"
    "QT_QUICK_CONTROLS_STYLE=Default")
set_tests_properties(${TEST_NAME} PROPERTIES LABELS "gui;qml")
if(TARGET translations)
    add_dependencies(${TEST_TARGET} translations)
endif()
