# Stand-in news feed (loopback only) for the demo's news reader.
add_executable(standin-feed feed/main.cpp)
target_link_libraries(standin-feed PRIVATE kestrun_common Qt6::Network)
