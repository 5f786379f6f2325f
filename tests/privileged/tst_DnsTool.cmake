add_dependencies(${TEST_TARGET} dns)
# It shares the saved name servers of the program data folder with the other root tests:
# never beside them.
set_tests_properties(${TEST_NAME} PROPERTIES LABELS "root;protection" RUN_SERIAL TRUE)
