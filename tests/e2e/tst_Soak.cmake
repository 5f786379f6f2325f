target_link_libraries(${TEST_TARGET} PRIVATE varnel_labfixture)
set_tests_properties(${TEST_NAME} PROPERTIES LABELS "root;core;e2e;soak" RUN_SERIAL TRUE TIMEOUT 600)
set_property(TEST ${TEST_NAME} APPEND PROPERTY ENVIRONMENT "QTEST_FUNCTION_TIMEOUT=600000")
