# Server list and news reader: list files, feed reading and fetching, the panels, opening links.
kestrun_add_test(lists_rss_tests LABEL lists
    SOURCES ${CMAKE_CURRENT_LIST_DIR}/RssParserTest.cpp
    LIBS kestrun_rss)
kestrun_add_test(lists_fetch_tests LABEL lists
    SOURCES ${CMAKE_CURRENT_LIST_DIR}/FeedFetcherTest.cpp
            ${CMAKE_CURRENT_LIST_DIR}/LoopbackHttpServer.h ${CMAKE_CURRENT_LIST_DIR}/LoopbackHttpServer.cpp
    LIBS kestrun_rss Qt6::Network z)
kestrun_add_test(lists_file_tests LABEL lists
    SOURCES ${CMAKE_CURRENT_LIST_DIR}/ListFileTest.cpp ${CMAKE_CURRENT_LIST_DIR}/WebBrowserTest.cpp
    LIBS kestrun_core kestrun_platform)
kestrun_add_test(lists_panel_tests LABEL lists
    SOURCES ${CMAKE_CURRENT_LIST_DIR}/ListPanelsTest.cpp
            ${CMAKE_CURRENT_LIST_DIR}/LoopbackHttpServer.h ${CMAKE_CURRENT_LIST_DIR}/LoopbackHttpServer.cpp
    LIBS kestrun_mainwindow Qt6::Network z)
if(TARGET standin-feed)
    add_dependencies(lists_fetch_tests standin-feed)
endif()
