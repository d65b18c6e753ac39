kestrun_add_test(gradient_test LABEL morphlistbox
    SOURCES ${CMAKE_CURRENT_LIST_DIR}/GradientEngineTest.cpp
    LIBS kestrun_gradient)
