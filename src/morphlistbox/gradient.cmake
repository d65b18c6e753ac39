# The gradient engine: pure computation, no Qt.
add_library(kestrun_gradient STATIC GradientEngine.cpp GradientEngine.h)
target_link_libraries(kestrun_gradient PUBLIC kestrun_common)
