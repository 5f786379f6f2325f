# The application object builds the tray and talks to the real vpn-service, which runs
# recording stand-ins of the kill switch and DNS tools from the shared test program folder.
# It runs on a virtual X display (Xvfb) with the xcb platform.
add_dependencies(${TEST_TARGET} vpn-service)
target_include_directories(${TEST_TARGET} PRIVATE ${CMAKE_SOURCE_DIR}/tests/protection)
set_target_properties(${TEST_TARGET} PROPERTIES CROSSCOMPILING_EMULATOR
    "xvfb-run;-a;-s;-screen 0 1280x1024x24 -nolisten tcp")
set_property(TEST ${TEST_NAME} APPEND PROPERTY ENVIRONMENT
    "QT_QPA_PLATFORM=xcb" "DBUS_SESSION_BUS_ADDRESS=unix:path=/nonexistent")
set_tests_properties(${TEST_NAME} PROPERTIES LABELS "gui;core;service" RESOURCE_LOCK test-app-dir)
