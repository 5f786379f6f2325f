add_dependencies(${TEST_TARGET} dns)
set_tests_properties(${TEST_NAME} PROPERTIES LABELS "root;protection")
