# The renderer class lives in the screenshot tool, not in the library.
target_sources(${TEST_TARGET} PRIVATE
    ${CMAKE_SOURCE_DIR}/tools/screenshots/ScreenshotRenderer.cpp
    ${CMAKE_SOURCE_DIR}/tools/screenshots/ScreenshotRenderer.h)
target_include_directories(${TEST_TARGET} PRIVATE ${CMAKE_SOURCE_DIR}/tools/screenshots)
target_link_libraries(${TEST_TARGET} PRIVATE Qt5::Quick)
