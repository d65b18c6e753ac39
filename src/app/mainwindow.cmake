# The sidebar window the program shows after the start-up sequence.
target_link_libraries(kestrun PRIVATE kestrun_mainwindow)
