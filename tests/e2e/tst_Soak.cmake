target_link_libraries(${TEST_TARGET} PRIVATE varnel_vpnlab)
add_dependencies(${TEST_TARGET} varnel_tunnel_programs killswitch dns vpn-service)
set_tests_properties(${TEST_NAME} PROPERTIES LABELS "root;core;e2e;soak" RUN_SERIAL TRUE TIMEOUT 600)
