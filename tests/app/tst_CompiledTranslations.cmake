# Reads the compiled translations of the build's application folder.
add_dependencies(${TEST_TARGET} translations)
