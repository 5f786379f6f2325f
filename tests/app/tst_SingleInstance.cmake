# The single-instance test starts the real program twice.
add_dependencies(${TEST_TARGET} ${VARNEL_BRAND_ID})
target_compile_definitions(${TEST_TARGET} PRIVATE
    VARNEL_PROGRAM="$<TARGET_FILE:${VARNEL_BRAND_ID}>")
