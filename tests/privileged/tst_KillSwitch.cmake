add_dependencies(${TEST_TARGET} killswitch)
set_tests_properties(${TEST_NAME} PROPERTIES LABELS "root;protection")
