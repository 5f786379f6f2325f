# Qt Quick Test of the modern look's server list page, dialogs and small windows: the test
# cases are tests/qml/ModernPages/tst_ModernPages*.qml. It runs on a virtual X display
# (Xvfb, xcb platform) and starts the development backend for the feedback submission.
target_sources(${TEST_TARGET} PRIVATE ${test_dir}/ModernPagesSupport.cpp
                                      ${test_dir}/ModernPagesSupport.h)
target_link_libraries(${TEST_TARGET} PRIVATE varnel_standins Qt5::QuickTest)
target_compile_definitions(${TEST_TARGET} PRIVATE
    QUICK_TEST_SOURCE_DIR="${test_dir}/ModernPages")
set_target_properties(${TEST_TARGET} PROPERTIES CROSSCOMPILING_EMULATOR
    "xvfb-run;-a;-s;-screen 0 1600x1024x24 -nolisten tcp")
set_property(TEST ${TEST_NAME} APPEND PROPERTY ENVIRONMENT
    "QT_QPA_PLATFORM=xcb" "QT_SCALE_FACTOR=1" "DBUS_SESSION_BUS_ADDRESS=unix:path=/nonexistent"
    "QT_QUICK_CONTROLS_STYLE=Default")
set_tests_properties(${TEST_NAME} PROPERTIES LABELS "gui;qml")
if(TARGET translations)
    add_dependencies(${TEST_TARGET} translations)
endif()
