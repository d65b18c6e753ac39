# The server list and the news reader of the sidebar.

# Window-free news reader parts: reading feed documents, fetching them, the minute counter.
add_library(kestrun_rss STATIC
    ${CMAKE_CURRENT_LIST_DIR}/RssParser.h ${CMAKE_CURRENT_LIST_DIR}/RssParser.cpp
    ${CMAKE_CURRENT_LIST_DIR}/FeedFetcher.h ${CMAKE_CURRENT_LIST_DIR}/FeedFetcher.cpp
    ${CMAKE_CURRENT_LIST_DIR}/RefreshCounter.h ${CMAKE_CURRENT_LIST_DIR}/RefreshCounter.cpp
)
target_link_libraries(kestrun_rss PUBLIC kestrun_listmodel kestrun_common Qt6::Core Qt6::Network)

# The two panels on the sidebar, with the stored properties of its lists.
target_sources(kestrun_mainwindow PRIVATE
    ${CMAKE_CURRENT_LIST_DIR}/ListControls.h ${CMAKE_CURRENT_LIST_DIR}/ListControls.cpp
    ${CMAKE_CURRENT_LIST_DIR}/ServerListPanel.h ${CMAKE_CURRENT_LIST_DIR}/ServerListPanel.cpp
    ${CMAKE_CURRENT_LIST_DIR}/RssPanel.h ${CMAKE_CURRENT_LIST_DIR}/RssPanel.cpp
)
target_link_libraries(kestrun_mainwindow PUBLIC kestrun_rss kestrun_morphlistbox kestrun_query)
qt_add_resources(kestrun_mainwindow "mainwindow_form_lists"
    PREFIX "/mainwindow"
    BASE ${CMAKE_CURRENT_LIST_DIR}
    FILES ${CMAKE_CURRENT_LIST_DIR}/frmMain.lists)
