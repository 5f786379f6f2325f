# The root-side programs: their shared library, the service's checks, and the programs
# themselves. Tests that share the program data folder (the saved name servers, the
# WireGuard record) with the other root tests never run beside them.
varnel_test_rules(ResolverSwitch ToolCommandLines ToolStandby WireGuardRecord
                  LINK varnelprivcommon LABELS protection)
varnel_test_rules(WireGuardConfigFile LINK varnelprivcommon LABELS tunnel)
varnel_test_rules(KillSwitchRules LINK killswitchrules LABELS protection)
varnel_test_rules(VpnServiceChecks LINK vpnservicecore LABELS service)
varnel_test_rules(HostRouteGuard LINK vpnservicecore LABELS root service)
varnel_test_rules(VpnService DEPENDS vpn-service LABELS service)
varnel_test_rules(KillSwitch DEPENDS killswitch LABELS root protection)
varnel_test_rules(KillSwitchLeak DEPENDS killswitch LINK varnel_vpnlab
                  LABELS root protection e2e SERIAL)
varnel_test_rules(DnsTool DEPENDS dns LABELS root protection SERIAL)
varnel_test_rules(WireGuardService LINK varnel_vpnlab DEPENDS wireguard-service
                  LABELS root tunnel e2e SERIAL)
