# The application object builds the tray and talks to the real vpn-service, which runs
# recording stand-ins of the kill switch and DNS tools from the shared test program folder.
varnel_test_rules(Application DEPENDS vpn-service INCLUDE tests/protection DISPLAY 1280x1024
                  LABELS gui core service LOCK test-app-dir)
# The quit sequence against the real vpn-service. The service runs the tunnel programs from
# the program's folder, so this test has a folder of its own for its stand-in openvpn;
# openvpn's log goes into the machine's program data folder, the one the service allows.
varnel_test_rules(ApplicationQuit DEPENDS vpn-service INCLUDE tests/e2e OUTPUT_DIR tests/app-quit
                  NO_SESSION_BUS LABELS root core service SERIAL)
# Reads the compiled translations of the build's application folder.
varnel_test_rules(CompiledTranslations DEPENDS translations)
# The modern main window against the development backend (python3).
varnel_test_rules(QmlSmoke DISPLAY 1280x1024 LABELS gui qml)
# The tray test starts its own tray host (trayer) on the display after checking the desktop
# without a tray. No session bus: the icon goes through the X11 tray protocol, notifications
# are balloons.
varnel_test_rules(SystemTray DISPLAY 1280x1024 LABELS gui)
