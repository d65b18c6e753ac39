# Scrollbar, mouse and key input, events and accessibility of the list control, driven by synthesized
# Qt events and a hand-moved clock.
kestrun_add_test(morphlistbox_input_test LABEL morphlistbox
    SOURCES ${CMAKE_CURRENT_LIST_DIR}/InputFixture.h
            ${CMAKE_CURRENT_LIST_DIR}/ScrollbarTest.cpp
            ${CMAKE_CURRENT_LIST_DIR}/ListInputTest.cpp
            ${CMAKE_CURRENT_LIST_DIR}/ListAccessibleTest.cpp
    LIBS kestrun_morphlistbox)
