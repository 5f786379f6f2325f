# Drives a real Qt Quick window with key events and counts its frames.
target_link_libraries(${name} PRIVATE Qt5::Test)
