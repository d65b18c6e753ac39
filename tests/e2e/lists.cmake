# The server list and news reader under real mouse input, against the stand-in feed server.
kestrun_add_e2e(lists_sidebar COMMAND ${CMAKE_CURRENT_SOURCE_DIR}/lists-sidebar.sh)
