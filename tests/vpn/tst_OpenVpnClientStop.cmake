# A disconnection against the real vpn-service, which runs the tunnel programs from the
# program's folder: this test has a folder of its own for its stand-in openvpn; openvpn's
# log goes into the machine's program data folder, the one the service allows.
add_dependencies(${TEST_TARGET} vpn-service)
target_include_directories(${TEST_TARGET} PRIVATE ${CMAKE_SOURCE_DIR}/tests/e2e)
set_target_properties(${TEST_TARGET} PROPERTIES
    RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/tests/vpn-stop)
set_tests_properties(${TEST_NAME} PROPERTIES LABELS "root;vpn;service" RUN_SERIAL TRUE)
