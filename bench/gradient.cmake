# BuildGradient against Qt's gradient fills and a plain fill; DrawList on short and huge lists.
kestrun_add_bench(gradient_bench
    SOURCES ${CMAKE_CURRENT_LIST_DIR}/GradientBench.cpp
    LIBS kestrun_gradient Qt6::Gui)
if(TARGET kestrun_morphlistbox)
    kestrun_add_bench(drawlist_bench
        SOURCES ${CMAKE_CURRENT_LIST_DIR}/DrawListBench.cpp
        LIBS kestrun_morphlistbox)
endif()
