kestrun_add_test(startup_cini_tests LABEL startup
    SOURCES CiniTest.cpp
    LIBS kestrun_startup)
