# Settings every target of the tree shares: link kestrun_common instead of setting flags per folder.
option(KESTRUN_WERROR "Treat warnings as errors" OFF)
option(KESTRUN_SANITIZE "Build with AddressSanitizer and UndefinedBehaviorSanitizer" OFF)

set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)

find_program(CCACHE_PROGRAM ccache)
if(CCACHE_PROGRAM)
    set(CMAKE_CXX_COMPILER_LAUNCHER ${CCACHE_PROGRAM})
endif()

add_library(kestrun_common INTERFACE)
if(MSVC)
    target_compile_options(kestrun_common INTERFACE /W4 /permissive- /utf-8)
    if(KESTRUN_WERROR)
        target_compile_options(kestrun_common INTERFACE /WX)
    endif()
else()
    target_compile_options(kestrun_common INTERFACE -Wall -Wextra)
    if(KESTRUN_WERROR)
        target_compile_options(kestrun_common INTERFACE -Werror)
    endif()
endif()
target_compile_definitions(kestrun_common INTERFACE
    QT_NO_CAST_FROM_ASCII
    QT_NO_CAST_TO_ASCII
    QT_NO_CAST_FROM_BYTEARRAY
    QT_NO_URL_CAST_FROM_STRING
    QT_USE_QSTRINGBUILDER
    QT_NO_FOREACH)
target_include_directories(kestrun_common INTERFACE
    ${CMAKE_SOURCE_DIR}/src
    ${CMAKE_BINARY_DIR}/generated)

if(KESTRUN_SANITIZE)
    if(MSVC)
        message(FATAL_ERROR "KESTRUN_SANITIZE needs GCC or Clang")
    endif()
    set(_san -fsanitize=address,undefined -fno-omit-frame-pointer -fno-sanitize-recover=undefined)
    target_compile_options(kestrun_common INTERFACE ${_san})
    target_link_options(kestrun_common INTERFACE ${_san})
endif()

# The fuzz build instruments every library for libFuzzer's coverage; the fuzz targets add the driver.
if(KESTRUN_FUZZ)
    if(NOT CMAKE_CXX_COMPILER_ID MATCHES "Clang")
        message(FATAL_ERROR "KESTRUN_FUZZ needs clang (CXX=clang++)")
    endif()
    set(_fuzz -fsanitize=fuzzer-no-link,address,undefined -fno-omit-frame-pointer -fno-sanitize-recover=undefined)
    target_compile_options(kestrun_common INTERFACE ${_fuzz})
    target_link_options(kestrun_common INTERFACE -fsanitize=address,undefined)
endif()
