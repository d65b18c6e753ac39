# Server list and news reader: list files, feed reading and fetching, the panels, opening links.
kestrun_add_test(lists_rss_tests LABEL lists
    SOURCES ${CMAKE_CURRENT_LIST_DIR}/RssParserTest.cpp
    LIBS kestrun_rss)
