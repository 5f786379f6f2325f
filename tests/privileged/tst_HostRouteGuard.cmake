target_link_libraries(${TEST_TARGET} PRIVATE vpnservicecore)
set_tests_properties(${TEST_NAME} PROPERTIES LABELS "root;service")
