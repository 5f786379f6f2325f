# The server list rows of both looks drawn on a virtual X display (Xvfb, xcb platform).
set_target_properties(${TEST_TARGET} PROPERTIES CROSSCOMPILING_EMULATOR
    "xvfb-run;-a;-s;-screen 0 1280x1024x24 -nolisten tcp")
set_property(TEST ${TEST_NAME} APPEND PROPERTY ENVIRONMENT
    "QT_QPA_PLATFORM=xcb" "QT_SCALE_FACTOR=1" "DBUS_SESSION_BUS_ADDRESS=unix:path=/nonexistent"
    "QT_QUICK_CONTROLS_STYLE=Default")
set_tests_properties(${TEST_NAME} PROPERTIES LABELS "gui;qml")
target_link_libraries(${TEST_TARGET} PRIVATE Qt5::Quick Qt5::Qml)
