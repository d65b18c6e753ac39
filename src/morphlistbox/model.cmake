# The list control's window-free model: items and selection, properties and themes, property bag,
# and the numeric value of a text (also used by the main window's RSS refresh counter).
add_library(kestrun_listmodel STATIC
    ListBoxError.h ListBoxError.cpp
    NumericValue.h NumericValue.cpp
    ItemStore.h ItemStore.cpp
    PropertyBag.h PropertyBag.cpp
    MorphListBoxView.h
    MorphListBoxModel.h MorphListBoxModel.cpp MorphListBoxProperties.cpp
)
# Gui for QImage only (pictures and the item image list); nothing here needs a window.
target_link_libraries(kestrun_listmodel PUBLIC kestrun_common Qt6::Core Qt6::Gui)
