# Scrollbar, mouse and key input, events and accessibility of the list control, driven by synthesized
# Qt events and a hand-moved clock.
kestrun_add_test(morphlistbox_input_test LABEL morphlistbox
    SOURCES ${CMAKE_CURRENT_LIST_DIR}/InputFixture.h
            ${CMAKE_CURRENT_LIST_DIR}/ScrollbarTest.cpp
            ${CMAKE_CURRENT_LIST_DIR}/ListInputTest.cpp
            ${CMAKE_CURRENT_LIST_DIR}/ListAccessibleTest.cpp
    LIBS kestrun_morphlistbox)

# The input benchmark (bench/ListInputBench.cpp), built beside the other benchmarks.
if(KESTRUN_BUILD_BENCH)
    find_package(benchmark REQUIRED)
    add_executable(morphlistbox_input_bench ${CMAKE_SOURCE_DIR}/bench/ListInputBench.cpp)
    target_link_libraries(morphlistbox_input_bench PRIVATE kestrun_common benchmark::benchmark kestrun_morphlistbox)
    set_target_properties(morphlistbox_input_bench PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/bench)
endif()

# Assistive tools over AT-SPI on a private X server: the list's rows are read and one is picked.
add_executable(morphlistbox_a11y_probe ${CMAKE_CURRENT_LIST_DIR}/ListA11yProbe.cpp)
target_link_libraries(morphlistbox_a11y_probe PRIVATE kestrun_common kestrun_morphlistbox)
add_test(NAME morphlistbox_a11y_atspi
    COMMAND ${CMAKE_SOURCE_DIR}/tests/e2e/with-x.sh ${CMAKE_CURRENT_LIST_DIR}/a11y-list.sh)
set_tests_properties(morphlistbox_a11y_atspi PROPERTIES LABELS "e2e;morphlistbox" TIMEOUT 120 RUN_SERIAL TRUE
    ENVIRONMENT "KESTRUN_SOURCE_DIR=${CMAKE_SOURCE_DIR};KESTRUN_BIN_DIR=${CMAKE_BINARY_DIR}/bin")
