# The list control's widget: rendering on a persistent surface, presented in paintEvent; the scrollbar,
# input and accessibility.
add_library(kestrun_morphlistbox STATIC
    ListDraw.h ListDraw.cpp
    MorphListBox.h MorphListBox.cpp
    DrawScrollbar.cpp
    ListInputState.h ScrollClock.h ScrollClock.cpp Scrollbar.cpp ListInput.cpp
    MorphListBoxAccessible.h MorphListBoxAccessible.cpp)
target_link_libraries(kestrun_morphlistbox PUBLIC kestrun_common kestrun_listmodel kestrun_gradient Qt6::Widgets)
