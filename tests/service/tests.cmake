varnel_test_rules(ServiceController ServiceProcess DEPENDS vpn-service LABELS service)
