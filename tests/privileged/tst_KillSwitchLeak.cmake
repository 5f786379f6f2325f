add_dependencies(${TEST_TARGET} killswitch)
target_link_libraries(${TEST_TARGET} PRIVATE varnel_vpnlab)
set_tests_properties(${TEST_NAME} PROPERTIES LABELS "root;protection;e2e" RUN_SERIAL TRUE)
