target_link_libraries(${TEST_TARGET} PRIVATE varnel_vpnlab)
add_dependencies(${TEST_TARGET} wireguard-service)
# It shares the program data folder (the record, the saved name servers) with the other
# root tests: never beside them.
set_tests_properties(${TEST_NAME} PROPERTIES LABELS "root;tunnel;e2e" RUN_SERIAL TRUE)
