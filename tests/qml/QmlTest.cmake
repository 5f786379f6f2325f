# Shared rules of the Qt Quick Test programs in this folder: the setup and stand-ins (the
# VPN core's is the screenshot tool's, varnel_standins), the QtQuickTest library, a virtual
# X display (Xvfb) with the xcb platform.
target_sources(${TEST_TARGET} PRIVATE
    ${CMAKE_CURRENT_LIST_DIR}/QmlTestSetup.cpp ${CMAKE_CURRENT_LIST_DIR}/QmlTestSetup.h
    ${CMAKE_CURRENT_LIST_DIR}/QmlTestSupport.cpp ${CMAKE_CURRENT_LIST_DIR}/QmlTestSupport.h
    ${CMAKE_CURRENT_LIST_DIR}/FakeQmlApp.cpp ${CMAKE_CURRENT_LIST_DIR}/FakeQmlApp.h)
target_link_libraries(${TEST_TARGET} PRIVATE varnel_standins Qt5::QuickTest Qt5::Quick Qt5::Qml
                                             Qt5::Widgets)
set_target_properties(${TEST_TARGET} PROPERTIES CROSSCOMPILING_EMULATOR
    "xvfb-run;-a;-s;-screen 0 1280x1024x24 -nolisten tcp")
set_property(TEST ${TEST_NAME} APPEND PROPERTY ENVIRONMENT
    "QT_QPA_PLATFORM=xcb" "QT_SCALE_FACTOR=1" "DBUS_SESSION_BUS_ADDRESS=unix:path=/nonexistent")
set_tests_properties(${TEST_NAME} PROPERTIES LABELS "gui;qml")
