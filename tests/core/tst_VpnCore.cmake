# The VPN core talks to the real vpn-service, which runs recording stand-ins of the kill
# switch and DNS tools from the shared test program folder.
add_dependencies(${TEST_TARGET} vpn-service)
target_include_directories(${TEST_TARGET} PRIVATE ${CMAKE_SOURCE_DIR}/tests/protection)
set_tests_properties(${TEST_NAME} PROPERTIES LABELS "core;service" RESOURCE_LOCK test-app-dir)
