target_link_libraries(${TEST_TARGET} PRIVATE varnel_vpnlab)
set_tests_properties(${TEST_NAME} PROPERTIES LABELS "e2e")
