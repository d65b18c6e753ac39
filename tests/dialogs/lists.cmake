# The add-server and add-feed windows.
kestrun_add_test(dialogs_add_tests LABEL lists
    SOURCES ${CMAKE_CURRENT_LIST_DIR}/AddDialogsTest.cpp
    LIBS kestrun_dialogs)
