# The quit sequence against the real vpn-service. The service runs the tunnel programs from
# the program's folder, so this test has a folder of its own for its stand-in openvpn;
# openvpn's log goes into the machine's program data folder, the one the service allows.
add_dependencies(${TEST_TARGET} vpn-service)
target_include_directories(${TEST_TARGET} PRIVATE ${CMAKE_SOURCE_DIR}/tests/e2e)
set_target_properties(${TEST_TARGET} PROPERTIES
    RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/tests/app-quit)
set_property(TEST ${TEST_NAME} APPEND PROPERTY ENVIRONMENT
    "DBUS_SESSION_BUS_ADDRESS=unix:path=/nonexistent")
set_tests_properties(${TEST_NAME} PROPERTIES LABELS "root;core;service" RUN_SERIAL TRUE)
