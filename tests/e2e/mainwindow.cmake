# The sidebar on a real X server: docking, z-order, Join Server against the stand-in game, idle sliding.
kestrun_add_e2e(mainwindow_sidebar COMMAND ${CMAKE_CURRENT_SOURCE_DIR}/mainwindow-sidebar.sh)
set_property(TEST mainwindow_sidebar APPEND PROPERTY LABELS mainwindow)
