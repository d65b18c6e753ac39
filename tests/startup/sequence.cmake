# The button control and the start-up sequence.
kestrun_add_test(widgets_xpbutton_tests LABEL startup
    SOURCES XPButtonTest.cpp
    LIBS kestrun_widgets)
