# Edition (brand) values. One build carries exactly one edition; the defaults are the
# default edition's. A different edition passes its own values with -D on the cmake line.

set(VARNEL_APP_NAME "Varnel VPN" CACHE STRING "Application name of the edition")
set(VARNEL_BRAND_ID "varnelvpn" CACHE STRING "Brand id of the edition")
set(VARNEL_CLASSIC_VIEW "0" CACHE STRING "\"1\" when the edition supports the classic look")
set(VARNEL_MODERN_VIEW "1" CACHE STRING "\"1\" when the edition supports the modern look")
# The looks an edition offers: "1" or "0" each, at least one of them "1". With both, the
# classic look is chosen at start with -c/--classic.
set_property(CACHE VARNEL_CLASSIC_VIEW VARNEL_MODERN_VIEW PROPERTY STRINGS "0" "1")
foreach(look VARNEL_CLASSIC_VIEW VARNEL_MODERN_VIEW)
    if(NOT ${look} MATCHES "^[01]$")
        message(FATAL_ERROR "${look} must be \"0\" or \"1\", not \"${${look}}\"")
    endif()
endforeach()
if(VARNEL_CLASSIC_VIEW STREQUAL "0" AND VARNEL_MODERN_VIEW STREQUAL "0")
    message(FATAL_ERROR "An edition offers at least one look (VARNEL_CLASSIC_VIEW, VARNEL_MODERN_VIEW)")
endif()
set(VARNEL_WEBSITE_LINK "" CACHE STRING "Web site link of the edition (may be empty)")
set(VARNEL_SIGNUP_LINK "" CACHE STRING "Sign-up link of the edition (may be empty)")

# Per-brand server-list addresses and default server (used only by the brands named).
set(VARNEL_BRENVPN_SERVER_LIST "https://www.brenvpn.example/xml/brenvpn.xml" CACHE STRING
    "Server list address of the brenvpn edition")
set(VARNEL_TESSAVPN_SERVER_LIST "https://cdn.varnel.example/xml/tessa.xml" CACHE STRING
    "Server list address of the tessavpn edition")
set(VARNEL_HOLLIN_SERVER_LIST "https://cdn.varnel.example/xml/hollin.xml" CACHE STRING
    "Server list address of the hollinclient edition")
set(VARNEL_HOLLIN_DEFAULT_SERVER "de1.hollin.example" CACHE STRING
    "Default server host of the hollinclient edition")

# Build identity, written into the first log lines.
set(VARNEL_BUILD_BRANCH "main" CACHE STRING "Source branch the build was made from")
set(VARNEL_BUILD_REVISION "" CACHE STRING "Source revision; found with git when empty")
if(VARNEL_BUILD_REVISION STREQUAL "")
    execute_process(COMMAND git rev-parse --short HEAD
                    WORKING_DIRECTORY ${CMAKE_SOURCE_DIR}
                    OUTPUT_VARIABLE VARNEL_BUILD_REVISION_FOUND
                    OUTPUT_STRIP_TRAILING_WHITESPACE ERROR_QUIET)
    if(NOT VARNEL_BUILD_REVISION_FOUND)
        set(VARNEL_BUILD_REVISION_FOUND "unknown")
    endif()
else()
    set(VARNEL_BUILD_REVISION_FOUND "${VARNEL_BUILD_REVISION}")
endif()
string(TIMESTAMP VARNEL_BUILD_DATE_FOUND "%Y-%m-%d" UTC)


# VPN service API (main API, account check and feedback hosts, "host[:port]"), the two
# bearer keys, the internet-check page and the CA the client trusts for the service's
# hosts. The defaults point at the local development backend (tools/backend) on loopback
# with its development CA, created at configure time when missing; a real edition passes
# its own values and leaves VARNEL_API_CA_CERT empty to use the system's CAs.
set(VARNEL_DEV_BACKEND_DIR "${CMAKE_BINARY_DIR}/dev-backend" CACHE PATH
    "State folder of the local development backend (CA, certificates, received feedback)")
set(VARNEL_API_HOST "127.0.0.1:18443" CACHE STRING "Main API host (GeoIP, feed, accounts)")
set(VARNEL_ACCOUNT_API_HOST "127.0.0.1:18443" CACHE STRING "Account API host (login check)")
set(VARNEL_FEEDBACK_HOST "127.0.0.1:18443" CACHE STRING "Feedback host")
set(VARNEL_API_KEY "devLOCALonly-0123456789abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQ~~"
    CACHE STRING "Bearer key of the login request (development value)")
set(VARNEL_FEEDBACK_API_KEY "$2y$10$devLocalOnlyFeedbackKeyAbcdefghijklmnopqrstuvwxyz0123"
    CACHE STRING "Bearer key of the feedback request (development value)")
set(VARNEL_INTERNET_CHECK_URL "https://127.0.0.1:18443/" CACHE STRING
    "Page asked by the internet check")
set(VARNEL_API_CA_CERT "${VARNEL_DEV_BACKEND_DIR}/dev-ca.pem" CACHE STRING
    "PEM file of the only CA trusted for the service's hosts (empty: the system's CAs)")

if(VARNEL_API_CA_CERT STREQUAL "${VARNEL_DEV_BACKEND_DIR}/dev-ca.pem"
   AND NOT EXISTS "${VARNEL_API_CA_CERT}")
    find_program(VARNEL_PYTHON3 NAMES python3 PATHS /usr/bin NO_DEFAULT_PATH)
    find_program(VARNEL_PYTHON3 python3)
    execute_process(COMMAND ${VARNEL_PYTHON3} ${CMAKE_SOURCE_DIR}/tools/backend/devbackend.py
                            --init-only --dir ${VARNEL_DEV_BACKEND_DIR}
                    RESULT_VARIABLE dev_backend_result OUTPUT_QUIET)
    if(NOT dev_backend_result EQUAL 0)
        message(WARNING "Could not create the development CA in ${VARNEL_DEV_BACKEND_DIR}")
    endif()
endif()
if(EXISTS "${VARNEL_DEV_BACKEND_DIR}")
    file(WRITE "${VARNEL_DEV_BACKEND_DIR}/edition.json"
         "{\"api_key\": \"${VARNEL_API_KEY}\", \"feedback_key\": \"${VARNEL_FEEDBACK_API_KEY}\"}\n")
endif()

# VPN credentials embedded in the tunnel configuration templates.
include(${CMAKE_CURRENT_LIST_DIR}/TunnelCredentials.cmake)

# Key of the cipher that keeps the user name (and, where no secret store answers, the
# password) out of plain sight in the settings file: an unsigned 64-bit number, written
# in hexadecimal. Files written with another key read as empty credentials.
set(VARNEL_SETTINGS_CIPHER_KEY "0x5A17C3E09B4D2F68" CACHE STRING
    "64-bit key of the settings cipher (hexadecimal, with 0x)")
if(NOT VARNEL_SETTINGS_CIPHER_KEY MATCHES "^0x[0-9A-Fa-f]+$")
    message(FATAL_ERROR "VARNEL_SETTINGS_CIPHER_KEY must be a hexadecimal number such as 0x1234")
endif()

configure_file(${CMAKE_SOURCE_DIR}/cmake/BuildConfig.h.in
               ${CMAKE_BINARY_DIR}/generated/BuildConfig.h @ONLY)
