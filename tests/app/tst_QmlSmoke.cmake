# The QML smoke test shows the modern main window on a virtual X display (Xvfb) with the
# xcb platform, against the development backend (python3).
set_target_properties(${TEST_TARGET} PROPERTIES CROSSCOMPILING_EMULATOR
    "xvfb-run;-a;-s;-screen 0 1280x1024x24 -nolisten tcp")
set_property(TEST ${TEST_NAME} APPEND PROPERTY ENVIRONMENT
    "QT_QPA_PLATFORM=xcb" "DBUS_SESSION_BUS_ADDRESS=unix:path=/nonexistent")
set_tests_properties(${TEST_NAME} PROPERTIES LABELS "gui;qml")
