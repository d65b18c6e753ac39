kestrun_add_test(listmodel_test LABEL morphlistbox
    SOURCES ${CMAKE_CURRENT_LIST_DIR}/NumericValueTest.cpp
            ${CMAKE_CURRENT_LIST_DIR}/ListModelTest.cpp
            ${CMAKE_CURRENT_LIST_DIR}/ListModelRandomTest.cpp
            ${CMAKE_CURRENT_LIST_DIR}/ListPropertiesTest.cpp
            ${CMAKE_CURRENT_LIST_DIR}/RecordingView.h
    LIBS kestrun_listmodel)
# The main window's stored list properties, at the resource path the main window embeds them under.
qt_add_resources(listmodel_test "listmodel_form_lists"
    PREFIX "/mainwindow"
    BASE ${CMAKE_SOURCE_DIR}/src/mainwindow
    FILES ${CMAKE_SOURCE_DIR}/src/mainwindow/frmMain.lists)
