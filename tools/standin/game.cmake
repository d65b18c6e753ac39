# The stand-in game: a program that records its command line (copied in as Varnok.exe and
# Config.exe) and the generator of a whole game folder around it.
add_executable(varnok-standin ${CMAKE_CURRENT_LIST_DIR}/varnok_standin.cpp)
target_link_libraries(varnok-standin PRIVATE kestrun_common)

add_executable(make-standin-game ${CMAKE_CURRENT_LIST_DIR}/make_standin_game.cpp)
target_link_libraries(make-standin-game PRIVATE kestrun_common)
add_dependencies(make-standin-game varnok-standin)

# <build>/standin/game, rebuilt on demand: cmake --build <build> --target standin_game
add_custom_target(standin_game
    COMMAND make-standin-game ${CMAKE_BINARY_DIR}/standin/game
    DEPENDS make-standin-game varnok-standin
    COMMENT "Building the stand-in game folder in ${CMAKE_BINARY_DIR}/standin/game")
