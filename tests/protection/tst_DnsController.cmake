add_dependencies(${TEST_TARGET} vpn-service)
# The recording stand-ins of the tools live in the shared test program folder: one such
# test at a time.
set_tests_properties(${TEST_NAME} PROPERTIES LABELS "protection;service" RESOURCE_LOCK test-app-dir)
