# News reader: parse time of growing feeds (flat and deeply nested), streaming reader against the DOM.
find_package(Qt6 REQUIRED COMPONENTS Xml)
kestrun_add_bench(rss_bench SOURCES RssBench.cpp LIBS kestrun_rss Qt6::Xml)
# The window's share after a download: reading the feed and filling the headline list.
kestrun_add_bench(rss_panel_bench SOURCES RssPanelBench.cpp LIBS kestrun_mainwindow)
