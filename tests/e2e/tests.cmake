# The lab's VPN servers in network namespaces; the fixture adds vpn-service, the development
# backend and the client side (LabFixture). Each of these runs alone.
varnel_test_rules(VpnLab LINK varnel_vpnlab LABELS e2e)
varnel_test_rules(TunnelClients LINK varnel_vpnlab DEPENDS varnel_tunnel_programs
                  LABELS root tunnel e2e SERIAL TIMEOUT 600)
varnel_test_rules(VpnCoreEndToEnd LINK varnel_labfixture LABELS root core e2e SERIAL TIMEOUT 900)
varnel_test_rules(CrashRecovery LINK varnel_labfixture DEPENDS lab_client
                  ENV QTEST_FUNCTION_TIMEOUT=900000 LABELS root core e2e SERIAL TIMEOUT 600)
varnel_test_rules(NetworkChanges LINK varnel_labfixture ENV QTEST_FUNCTION_TIMEOUT=600000
                  LABELS root core e2e SERIAL TIMEOUT 600)
varnel_test_rules(Soak LINK varnel_labfixture ENV QTEST_FUNCTION_TIMEOUT=600000
                  LABELS root core e2e soak SERIAL TIMEOUT 600)
# The program and everything it runs, in the application folder of the build. About three
# minutes: the demo network, a login, four connections and four crashes.
varnel_test_rules(WindowEndToEnd
                  DEPENDS ${VARNEL_BRAND_ID} vpn-service killswitch dns varnel_app_folder
                          openvpn-launcher stunnel-launcher
                  LABELS root e2e window SERIAL TIMEOUT 600)
