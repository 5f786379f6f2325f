# The application folder of the build (build/app) laid out exactly as an installation has
# it, so that the program runs from the build:
#   varnelvpn, vpn-service, killswitch, dns          (their own targets put them here)
#   openvpn/bin/openvpn, stunnel/bin/stunnel          (launchers, privileged/launcher)
#   wireguard/bin/wireguard-service                   (a copy: regular files only)
#   <program file name without blanks>.desktop        (the autostart template)
#   components.xml                                    (the version record)
set(VARNEL_APP_DIR ${CMAKE_BINARY_DIR}/app)

add_custom_command(
    OUTPUT ${VARNEL_APP_DIR}/wireguard/bin/wireguard-service
    COMMAND ${CMAKE_COMMAND} -E make_directory ${VARNEL_APP_DIR}/wireguard/bin
    COMMAND ${CMAKE_COMMAND} -E copy $<TARGET_FILE:wireguard-service>
            ${VARNEL_APP_DIR}/wireguard/bin/wireguard-service
    DEPENDS wireguard-service
    COMMENT "Placing wireguard-service in the application folder")
add_custom_target(varnel_app_folder ALL
    DEPENDS ${VARNEL_APP_DIR}/wireguard/bin/wireguard-service)

# Desktop entry: the same text serves as the menu entry and as the autostart template.
string(REPLACE " " "" VARNEL_DESKTOP_FILE_BASE "${VARNEL_BRAND_ID}")
set(VARNEL_DESKTOP_EXEC "${VARNEL_APP_DIR}/${VARNEL_BRAND_ID}")
configure_file(${CMAKE_SOURCE_DIR}/packaging/app.desktop.in
               ${VARNEL_APP_DIR}/${VARNEL_DESKTOP_FILE_BASE}.desktop @ONLY)
set(VARNEL_DESKTOP_EXEC "${VARNEL_BRAND_ID}")
configure_file(${CMAKE_SOURCE_DIR}/packaging/app.desktop.in
               ${CMAKE_BINARY_DIR}/packaging/${VARNEL_DESKTOP_FILE_BASE}.desktop @ONLY)

configure_file(${CMAKE_SOURCE_DIR}/packaging/components.xml.in ${VARNEL_APP_DIR}/components.xml
               @ONLY)
