# News reader: parse time of growing feeds (flat and deeply nested), streaming reader against the DOM.
find_package(Qt6 REQUIRED COMPONENTS Xml)
kestrun_add_bench(rss_bench SOURCES RssBench.cpp LIBS kestrun_rss Qt6::Xml)
