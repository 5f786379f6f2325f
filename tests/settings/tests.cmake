# Inside a D-Bus session of their own with an unlocked gnome-keyring-daemon as the Secret
# Service (with-keyring.sh).
varnel_test_rules(CredentialStore GeneralSettingsKeychain
                  WRAPPER ${CMAKE_CURRENT_LIST_DIR}/with-keyring.sh LABELS keyring)
