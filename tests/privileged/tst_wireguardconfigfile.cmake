target_link_libraries(${TEST_TARGET} PRIVATE wireguard_service_core)
set_tests_properties(${TEST_NAME} PROPERTIES LABELS "tunnel")
