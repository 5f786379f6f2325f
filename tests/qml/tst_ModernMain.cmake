# Qt Quick Test program of the modern look, on a virtual X display (Xvfb, xcb platform),
# with the fixture and stand-ins of the screenshot tool (varnel_standins, and its resources)
# and the development backend.
target_sources(${TEST_TARGET} PRIVATE ${CMAKE_SOURCE_DIR}/tools/screenshots/screenshots.qrc)
target_link_libraries(${TEST_TARGET} PRIVATE varnel_standins Qt5::Quick Qt5::QuickTest
                                             Qt5::Widgets)
add_dependencies(${TEST_TARGET} translations)
set_target_properties(${TEST_TARGET} PROPERTIES CROSSCOMPILING_EMULATOR
    "xvfb-run;-a;-s;-screen 0 1600x1024x24 -nolisten tcp")
set_property(TEST ${TEST_NAME} APPEND PROPERTY ENVIRONMENT
    "QT_QPA_PLATFORM=xcb" "DBUS_SESSION_BUS_ADDRESS=unix:path=/nonexistent" "QT_SCALE_FACTOR=1")
set_tests_properties(${TEST_NAME} PROPERTIES LABELS "gui;qml")
