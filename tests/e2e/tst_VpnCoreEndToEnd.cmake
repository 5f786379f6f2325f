target_link_libraries(${TEST_TARGET} PRIVATE varnel_labfixture)
set_tests_properties(${TEST_NAME} PROPERTIES LABELS "root;core;e2e" RUN_SERIAL TRUE TIMEOUT 900)
