# The program and everything it runs, in the application folder of the build.
add_dependencies(${TEST_TARGET} ${VARNEL_BRAND_ID} vpn-service killswitch dns varnel_app_folder
                 openvpn-launcher stunnel-launcher)
set_tests_properties(${TEST_NAME} PROPERTIES LABELS "root;e2e;window" RUN_SERIAL TRUE TIMEOUT 1200)
# Not yet part of the suite: it stops after the login, where the window does not yet
# expose every text it reads. `ctest -R WindowEndToEnd` lists it as disabled; run the
# program build/tests/tst_WindowEndToEnd as root to drive the window.
set_tests_properties(${TEST_NAME} PROPERTIES DISABLED TRUE)
