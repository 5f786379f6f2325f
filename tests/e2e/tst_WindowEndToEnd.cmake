# The program and everything it runs, in the application folder of the build.
add_dependencies(${TEST_TARGET} ${VARNEL_BRAND_ID} vpn-service killswitch dns varnel_app_folder
                 openvpn-launcher stunnel-launcher)
# About three minutes: the demo network, a login, four connections and four crashes.
set_tests_properties(${TEST_NAME} PROPERTIES LABELS "root;e2e;window" RUN_SERIAL TRUE TIMEOUT 600)
