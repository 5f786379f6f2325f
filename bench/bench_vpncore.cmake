# Needs the test network fixture and the programs at their places below bench/.
target_link_libraries(bench_vpncore PRIVATE varnel_vpnlab)
target_include_directories(bench_vpncore PRIVATE ${CMAKE_SOURCE_DIR}/tests/e2e)
target_compile_definitions(bench_vpncore PRIVATE VARNEL_BINARY_DIR="${CMAKE_BINARY_DIR}")
add_dependencies(bench_vpncore vpn-service)
# The real protection tools, copied beside this program when it runs.
add_dependencies(bench_vpncore killswitch dns)
