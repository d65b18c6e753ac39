# Stand-in ASE server (loopback only), for the query tests, benchmarks and the demo.
add_library(standin_ase_reply STATIC ase/AseReply.h ase/AseReply.cpp)
target_link_libraries(standin_ase_reply PUBLIC kestrun_common kestrun_platform Qt6::Core)
target_include_directories(standin_ase_reply PUBLIC ${CMAKE_CURRENT_SOURCE_DIR}/ase)

add_executable(standin-ase ase/main.cpp)
target_link_libraries(standin-ase PRIVATE standin_ase_reply Qt6::Network)
