target_link_libraries(${TEST_TARGET} PRIVATE varnel_vpnlab)
add_dependencies(${TEST_TARGET} wireguard-service)
set_tests_properties(${TEST_NAME} PROPERTIES LABELS "root;tunnel;e2e")
