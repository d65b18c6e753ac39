# Start-up time of kestrun against a bare Qt window of the same size: bench/startup-bench.sh.
add_executable(bare-window ${CMAKE_CURRENT_LIST_DIR}/bare_window.cpp)
target_link_libraries(bare-window PRIVATE kestrun_common Qt6::Widgets)
set_target_properties(bare-window PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/bench)

# The start-up form's load step and the instance lock in isolation.
kestrun_add_bench(bench_startup_sequence
    SOURCES ${CMAKE_CURRENT_LIST_DIR}/startup_sequence_bench.cpp
    LIBS kestrun_startup Qt6::Widgets)
