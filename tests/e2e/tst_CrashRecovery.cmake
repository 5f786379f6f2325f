target_link_libraries(${TEST_TARGET} PRIVATE varnel_labfixture)
add_dependencies(${TEST_TARGET} lab_client)
set_tests_properties(${TEST_NAME} PROPERTIES LABELS "root;core;e2e" RUN_SERIAL TRUE TIMEOUT 600)
set_property(TEST ${TEST_NAME} APPEND PROPERTY ENVIRONMENT "QTEST_FUNCTION_TIMEOUT=900000")
