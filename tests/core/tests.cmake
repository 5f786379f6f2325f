# The VPN core talks to the real vpn-service, which runs recording stand-ins of the kill
# switch and DNS tools from the shared test program folder.
varnel_test_rules(VpnCore DEPENDS vpn-service INCLUDE tests/protection LABELS core service
                  LOCK test-app-dir)
