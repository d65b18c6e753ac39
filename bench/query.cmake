# ASE replies parsed per second, and the query round trip on loopback against the stand-in server.
kestrun_add_bench(query_bench
    SOURCES ${CMAKE_CURRENT_LIST_DIR}/QueryBench.cpp
    LIBS kestrun_ase standin_ase_reply Qt6::Network)
target_compile_definitions(query_bench PRIVATE STANDIN_ASE_PATH="$<TARGET_FILE:standin-ase>")
add_dependencies(query_bench standin-ase)
