# Edition (brand) values. One build carries exactly one edition; the defaults are the
# default edition's. A different edition passes its own values with -D on the cmake line.

set(VARNEL_APP_NAME "Varnel VPN" CACHE STRING "Application name of the edition")
set(VARNEL_BRAND_ID "varnelvpn" CACHE STRING "Brand id of the edition")
set(VARNEL_CLASSIC_VIEW "0" CACHE STRING "\"1\" when the edition supports the classic look")
set(VARNEL_MODERN_VIEW "1" CACHE STRING "\"1\" when the edition supports the modern look")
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

configure_file(${CMAKE_SOURCE_DIR}/cmake/BuildConfig.h.in
               ${CMAKE_BINARY_DIR}/generated/BuildConfig.h @ONLY)
