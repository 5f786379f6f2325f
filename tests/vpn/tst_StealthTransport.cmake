# Stealth's TLS tunnel failing: this test has a program folder of its own, where it puts
# no stunnel, a stand-in that ends at once, or a copy of the real one; stunnel's
# configuration goes into the machine's program data folder.
target_include_directories(${TEST_TARGET} PRIVATE ${CMAKE_SOURCE_DIR}/tests/e2e)
set_target_properties(${TEST_TARGET} PROPERTIES
    RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/tests/vpn-stealth)
set_tests_properties(${TEST_NAME} PROPERTIES LABELS "root;vpn" RUN_SERIAL TRUE)
