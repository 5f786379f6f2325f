# VPN credentials that the tunnel configuration templates embed: the CA certificate and
# the tls-crypt key of the OpenVPN servers, and the WireGuard servers' public key.
# An edition passes its own with -D; whatever is left empty comes from a development set
# generated once into the build directory (see cmake/make-dev-credentials.sh), which the
# end-to-end tests also use for their servers.
set(VARNEL_OPENVPN_CA_FILE "" CACHE FILEPATH
    "PEM file with the CA certificate of the OpenVPN servers (empty: development set)")
set(VARNEL_OPENVPN_TLS_CRYPT_KEY_FILE "" CACHE FILEPATH
    "OpenVPN tls-crypt static key file of the servers (empty: development set)")
set(VARNEL_WIREGUARD_PEER_PUBLIC_KEY "" CACHE STRING
    "Base64 public key of the WireGuard servers (empty: development set)")

set(VARNEL_DEV_CREDENTIALS_DIR ${CMAKE_BINARY_DIR}/dev-credentials)
set(VARNEL_USES_DEV_CREDENTIALS 0)
if(VARNEL_OPENVPN_CA_FILE STREQUAL "" OR VARNEL_OPENVPN_TLS_CRYPT_KEY_FILE STREQUAL ""
   OR VARNEL_WIREGUARD_PEER_PUBLIC_KEY STREQUAL "")
    set(VARNEL_USES_DEV_CREDENTIALS 1)
    if(NOT EXISTS ${VARNEL_DEV_CREDENTIALS_DIR}/complete)
        message(STATUS "Generating the development VPN credentials in ${VARNEL_DEV_CREDENTIALS_DIR}")
        execute_process(COMMAND bash ${CMAKE_CURRENT_LIST_DIR}/make-dev-credentials.sh
                                ${VARNEL_DEV_CREDENTIALS_DIR}
                        RESULT_VARIABLE dev_credentials_result)
        if(NOT dev_credentials_result EQUAL 0)
            message(FATAL_ERROR "Cannot generate the development VPN credentials (openssl missing?)")
        endif()
    endif()
endif()

set(ca_file "${VARNEL_OPENVPN_CA_FILE}")
if(ca_file STREQUAL "")
    set(ca_file ${VARNEL_DEV_CREDENTIALS_DIR}/ca.crt)
endif()
set(tls_crypt_file "${VARNEL_OPENVPN_TLS_CRYPT_KEY_FILE}")
if(tls_crypt_file STREQUAL "")
    set(tls_crypt_file ${VARNEL_DEV_CREDENTIALS_DIR}/tls-crypt.key)
endif()
set(VARNEL_WIREGUARD_PEER_PUBLIC_KEY_VALUE "${VARNEL_WIREGUARD_PEER_PUBLIC_KEY}")
if(VARNEL_WIREGUARD_PEER_PUBLIC_KEY_VALUE STREQUAL "")
    file(STRINGS ${VARNEL_DEV_CREDENTIALS_DIR}/wg-server.pub VARNEL_WIREGUARD_PEER_PUBLIC_KEY_VALUE
         LIMIT_COUNT 1)
endif()
string(LENGTH "${VARNEL_WIREGUARD_PEER_PUBLIC_KEY_VALUE}" wg_key_length)
if(NOT VARNEL_WIREGUARD_PEER_PUBLIC_KEY_VALUE MATCHES "^[A-Za-z0-9+/]+=$" OR NOT wg_key_length EQUAL 44)
    message(FATAL_ERROR "VARNEL_WIREGUARD_PEER_PUBLIC_KEY is not a 44-character base64 key")
endif()

# The CA: the PEM certificate block(s) only, each line as it is.
file(STRINGS ${ca_file} ca_lines)
set(VARNEL_OPENVPN_CA_PEM "")
set(in_pem FALSE)
foreach(line ${ca_lines})
    if(line MATCHES "^-----BEGIN CERTIFICATE-----")
        set(in_pem TRUE)
    endif()
    if(in_pem)
        string(APPEND VARNEL_OPENVPN_CA_PEM "${line}\n")
    endif()
    if(line MATCHES "^-----END CERTIFICATE-----")
        set(in_pem FALSE)
    endif()
endforeach()
if(VARNEL_OPENVPN_CA_PEM STREQUAL "")
    message(FATAL_ERROR "${ca_file} holds no PEM certificate")
endif()
string(REGEX REPLACE "\n$" "" VARNEL_OPENVPN_CA_PEM "${VARNEL_OPENVPN_CA_PEM}")

# The tls-crypt key: OpenVPN's static key version 1, 16 lines of 32 hexadecimal digits.
file(STRINGS ${tls_crypt_file} key_lines REGEX "^[0-9a-fA-F]+$")
list(LENGTH key_lines key_line_count)
if(NOT key_line_count EQUAL 16)
    message(FATAL_ERROR "${tls_crypt_file} is not an OpenVPN static key (version 1, 2048 bits)")
endif()
string(REPLACE ";" "\n" key_body "${key_lines}")
string(TOLOWER "${key_body}" key_body)
set(VARNEL_OPENVPN_TLS_CRYPT_KEY
    "-----BEGIN OpenVPN Static key V1-----\n${key_body}\n-----END OpenVPN Static key V1-----")

# The configuration templates with the credentials filled in, compiled in as resources.
set(VARNEL_TUNNEL_CONFIG_DIR ${CMAKE_BINARY_DIR}/generated/tunnel-config)
configure_file(${CMAKE_SOURCE_DIR}/resources/config/openvpn/general.ovpn.in
               ${VARNEL_TUNNEL_CONFIG_DIR}/openvpn/general.ovpn @ONLY NEWLINE_STYLE UNIX)
configure_file(${CMAKE_SOURCE_DIR}/resources/config/stunnel/stunnel.ovpn.in
               ${VARNEL_TUNNEL_CONFIG_DIR}/stunnel/stunnel.ovpn @ONLY NEWLINE_STYLE UNIX)
configure_file(${CMAKE_SOURCE_DIR}/resources/config/stunnel/stunnel.conf
               ${VARNEL_TUNNEL_CONFIG_DIR}/stunnel/stunnel.conf COPYONLY)
configure_file(${CMAKE_SOURCE_DIR}/resources/config/tunnel-config.qrc.in
               ${VARNEL_TUNNEL_CONFIG_DIR}/tunnel-config.qrc COPYONLY)
list(APPEND VARNEL_GENERATED_RESOURCES ${VARNEL_TUNNEL_CONFIG_DIR}/tunnel-config.qrc)
unset(ca_lines)
unset(key_lines)
