# The start-up sequence against real processes on a real X server.
kestrun_add_e2e(startup_second_instance COMMAND ${CMAKE_CURRENT_SOURCE_DIR}/startup-instances.sh)
kestrun_add_e2e(startup_small_screen COMMAND ${CMAKE_CURRENT_SOURCE_DIR}/startup-small-screen.sh)
set_tests_properties(startup_small_screen PROPERTIES ENVIRONMENT
    "KESTRUN_SOURCE_DIR=${CMAKE_SOURCE_DIR};KESTRUN_BIN_DIR=${CMAKE_BINARY_DIR}/bin;KESTRUN_SCREEN=1280x720x24")
set_property(TEST startup_second_instance startup_small_screen APPEND PROPERTY LABELS startup)
