# Runs the test inside its own D-Bus session with an unlocked gnome-keyring-daemon as the
# Secret Service (with-keyring.sh).
set_target_properties(${TEST_TARGET} PROPERTIES
    CROSSCOMPILING_EMULATOR ${CMAKE_CURRENT_LIST_DIR}/with-keyring.sh)
set_tests_properties(${TEST_NAME} PROPERTIES LABELS "keyring")
