# The recording stand-ins of the tools live in the shared test program folder: one such
# test at a time.
varnel_test_rules(DnsController KillSwitchController DEPENDS vpn-service
                  LABELS protection service LOCK test-app-dir)
