# Qt Quick Test program of the modern look, on a virtual X display (Xvfb, xcb platform),
# with the fixture and stand-ins of the screenshot tool and the development backend.
set(screenshot_dir ${CMAKE_SOURCE_DIR}/tools/screenshots)
target_sources(${TEST_TARGET} PRIVATE
    ${screenshot_dir}/ModernFixture.cpp ${screenshot_dir}/ModernFixture.h
    ${screenshot_dir}/StandInApplication.cpp ${screenshot_dir}/StandInApplication.h
    ${screenshot_dir}/StandInConnectionInfo.cpp ${screenshot_dir}/StandInConnectionInfo.h
    ${screenshot_dir}/StandInDnsProxy.cpp ${screenshot_dir}/StandInDnsProxy.h
    ${screenshot_dir}/StandInUiUtils.cpp ${screenshot_dir}/StandInUiUtils.h
    ${screenshot_dir}/StandInVpnCore.cpp ${screenshot_dir}/StandInVpnCore.h
    ${screenshot_dir}/screenshots.qrc)
target_include_directories(${TEST_TARGET} PRIVATE ${screenshot_dir})
target_link_libraries(${TEST_TARGET} PRIVATE Qt5::Quick Qt5::QuickTest Qt5::Widgets)
add_dependencies(${TEST_TARGET} translations)
set_target_properties(${TEST_TARGET} PROPERTIES CROSSCOMPILING_EMULATOR
    "xvfb-run;-a;-s;-screen 0 1600x1024x24 -nolisten tcp")
set_property(TEST ${TEST_NAME} APPEND PROPERTY ENVIRONMENT
    "QT_QPA_PLATFORM=xcb" "DBUS_SESSION_BUS_ADDRESS=unix:path=/nonexistent" "QT_SCALE_FACTOR=1")
set_tests_properties(${TEST_NAME} PROPERTIES LABELS "gui;qml")
