target_link_libraries(${TEST_TARGET} PRIVATE varnelprivcommon)
set_tests_properties(${TEST_NAME} PROPERTIES LABELS "protection")
