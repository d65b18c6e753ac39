# The list model's insertion, sort and search against QListWidget taking the same items.
kestrun_add_bench(listmodel_bench
    SOURCES ${CMAKE_CURRENT_LIST_DIR}/ListModelBench.cpp
    LIBS kestrun_listmodel Qt6::Widgets)
