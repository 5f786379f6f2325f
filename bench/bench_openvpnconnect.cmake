# Needs the test network fixture and the programs at their places below bench/.
target_link_libraries(bench_openvpnconnect PRIVATE varnel_vpnlab)
target_include_directories(bench_openvpnconnect PRIVATE ${CMAKE_SOURCE_DIR}/tests/e2e)
target_compile_definitions(bench_openvpnconnect PRIVATE VARNEL_BINARY_DIR="${CMAKE_BINARY_DIR}")
add_dependencies(bench_openvpnconnect vpn-service)
find_program(VARNEL_BENCH_OPENVPN openvpn PATHS /usr/sbin /sbin NO_DEFAULT_PATH)
if(VARNEL_BENCH_OPENVPN)
    configure_file(${VARNEL_BENCH_OPENVPN} ${CMAKE_BINARY_DIR}/bench/openvpn/bin/openvpn COPYONLY)
endif()
