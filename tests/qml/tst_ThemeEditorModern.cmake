include(${CMAKE_CURRENT_LIST_DIR}/QmlTest.cmake)
