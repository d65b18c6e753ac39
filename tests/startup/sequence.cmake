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
