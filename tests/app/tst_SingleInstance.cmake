# The single-instance test starts the real program twice. The program passes its start
# checks only with everything an installation has and a system tray, so it runs on a
# virtual X display (Xvfb) with trayer as the tray host.
add_dependencies(${TEST_TARGET} ${VARNEL_BRAND_ID} vpn-service killswitch dns varnel_app_folder
                 openvpn-launcher stunnel-launcher)
target_compile_definitions(${TEST_TARGET} PRIVATE
    VARNEL_PROGRAM="$<TARGET_FILE:${VARNEL_BRAND_ID}>")
set_target_properties(${TEST_TARGET} PROPERTIES CROSSCOMPILING_EMULATOR
    "xvfb-run;-a;-s;-screen 0 1280x1024x24 -nolisten tcp;bash;${CMAKE_SOURCE_DIR}/scripts/with-tray.sh")
set_property(TEST ${TEST_NAME} APPEND PROPERTY ENVIRONMENT
    "DBUS_SESSION_BUS_ADDRESS=unix:path=/nonexistent")
set_tests_properties(${TEST_NAME} PROPERTIES LABELS "gui")
