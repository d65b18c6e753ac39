kestrun_add_test(render_test LABEL morphlistbox
    SOURCES ${CMAKE_CURRENT_LIST_DIR}/ListDrawTest.cpp ${CMAKE_CURRENT_LIST_DIR}/MorphListBoxRenderTest.cpp
    LIBS kestrun_morphlistbox)

# Renders the gallery pictures (themes, check styles, images, right to left, scrolled, disabled).
add_executable(morphlistbox_gallery ${CMAKE_SOURCE_DIR}/tools/gallery/gallery.cpp)
target_link_libraries(morphlistbox_gallery PRIVATE kestrun_morphlistbox)
