# The server information window under a real window manager: placement beside the sidebar, replies
# from the stand-in ASE server, auto join starting the stand-in game.
if(TARGET query_window_test)
    kestrun_add_e2e(query_window_under_wm
        COMMAND $<TARGET_FILE:query_window_test> --gtest_filter=QueryServerTest.*:StandinReplies.*
        TIMEOUT 120)
endif()
