add_dependencies(${TEST_TARGET} vpn-service)
set_tests_properties(${TEST_NAME} PROPERTIES LABELS "service")
