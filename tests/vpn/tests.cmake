# A disconnection against the real vpn-service, which runs the tunnel programs from the
# program's folder: this test has a folder of its own for its stand-in openvpn; openvpn's
# log goes into the machine's program data folder, the one the service allows.
varnel_test_rules(OpenVpnClientStop DEPENDS vpn-service INCLUDE tests/e2e OUTPUT_DIR tests/vpn-stop
                  LABELS root vpn service SERIAL)
# Stealth's TLS tunnel failing: this test has a program folder of its own, where it puts
# no stunnel, a stand-in that ends at once, or a copy of the real one; stunnel's
# configuration goes into the machine's program data folder.
varnel_test_rules(StealthTransport INCLUDE tests/e2e OUTPUT_DIR tests/vpn-stealth
                  LABELS root vpn SERIAL)
