# The built hueb program in a real window: type a path, Load, move the slider, Apply, Exit.
kestrun_add_e2e(hueb_e2e_apply COMMAND ${CMAKE_CURRENT_SOURCE_DIR}/hueb-apply.sh TIMEOUT 120)
