# The settings file and the start-up sequence (frmGiris).
target_sources(kestrun_startup PRIVATE
    ${CMAKE_CURRENT_LIST_DIR}/Settings.h ${CMAKE_CURRENT_LIST_DIR}/Settings.cpp
    ${CMAKE_CURRENT_LIST_DIR}/frmGiris.h ${CMAKE_CURRENT_LIST_DIR}/frmGiris.cpp)
