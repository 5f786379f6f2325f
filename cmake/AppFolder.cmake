# The application folder of the build (build/app) laid out exactly as an installation has
# it, so that the program runs from the build:
#   varnelvpn, vpn-service, killswitch, dns          (their own targets put them here)
#   openvpn/bin/openvpn, stunnel/bin/stunnel          (launchers, privileged/launcher)
#   wireguard/bin/wireguard-service                   (a copy: regular files only)
#   <program file name without blanks>.desktop        (the autostart template)
#   components.xml                                    (the version record)
#   theme/resources/icons/n/{lightmode,darkmode}/     (the brand pictures the modern theme
#                                                      reads from the theme folder)
set(VARNEL_APP_DIR ${CMAKE_BINARY_DIR}/app)

add_custom_command(
    OUTPUT ${VARNEL_APP_DIR}/wireguard/bin/wireguard-service
    COMMAND ${CMAKE_COMMAND} -E make_directory ${VARNEL_APP_DIR}/wireguard/bin
    COMMAND ${CMAKE_COMMAND} -E copy $<TARGET_FILE:wireguard-service>
            ${VARNEL_APP_DIR}/wireguard/bin/wireguard-service
    DEPENDS wireguard-service
    COMMENT "Placing wireguard-service in the application folder")

# The brand pictures of the default edition: the modern theme takes them from the theme
# folder beside the program, where an edition may replace them. The rendered copies come
# from the picture build of the client library.
set(brand_pictures horizontal-logo menu-horizontal-logo background welcome threat-logo
                   threat-background login about)
set(brand_outputs)
foreach(mode lightmode darkmode)
    foreach(name ${brand_pictures})
        foreach(suffix "" "@2x")
            set(from ${CMAKE_BINARY_DIR}/generated/pictures/resources/icons/n/${mode}/${name}${suffix}.png)
            set(to ${VARNEL_APP_DIR}/theme/resources/icons/n/${mode}/${name}${suffix}.png)
            add_custom_command(
                OUTPUT ${to}
                COMMAND ${CMAKE_COMMAND} -E copy ${from} ${to}
                DEPENDS varnelcore ${from}
                VERBATIM)
            list(APPEND brand_outputs ${to})
        endforeach()
    endforeach()
endforeach()

add_custom_target(varnel_app_folder ALL
    DEPENDS ${VARNEL_APP_DIR}/wireguard/bin/wireguard-service ${brand_outputs})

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
