# The tray test runs on a virtual X display (Xvfb) with the xcb platform. It starts its
# own tray host (trayer) on that display after checking the desktop without a tray. No
# D-Bus session: the icon goes through the X11 tray protocol, notifications are balloons.
set_target_properties(${TEST_TARGET} PROPERTIES CROSSCOMPILING_EMULATOR
    "xvfb-run;-a;-s;-screen 0 1280x1024x24 -nolisten tcp")
set_property(TEST ${TEST_NAME} APPEND PROPERTY ENVIRONMENT
    "QT_QPA_PLATFORM=xcb" "DBUS_SESSION_BUS_ADDRESS=unix:path=/nonexistent")
set_tests_properties(${TEST_NAME} PROPERTIES LABELS "gui")
