# The button control and the start-up sequence.
kestrun_add_test(widgets_xpbutton_tests LABEL startup
    SOURCES XPButtonTest.cpp
    LIBS kestrun_widgets)
kestrun_add_test(startup_sequence_tests LABEL startup
    SOURCES FrmGirisTest.cpp
    LIBS kestrun_startup)
kestrun_add_test(startup_standin_tests LABEL startup
    SOURCES StandinGameTest.cpp
    LIBS kestrun_platform)
add_dependencies(startup_standin_tests make-standin-game varnok-standin)
add_test(NAME startup_kestrun_smoke
    COMMAND ${CMAKE_CURRENT_SOURCE_DIR}/kestrun-smoke.sh ${CMAKE_BINARY_DIR}/bin ${PROJECT_VERSION}
            ${CMAKE_SOURCE_DIR}/data)
set_tests_properties(startup_kestrun_smoke PROPERTIES LABELS startup TIMEOUT 180)
