# Compiler flags, the compiler cache and the precompiled header.

if(NOT CMAKE_CXX_COMPILER_ID STREQUAL "Clang" OR CMAKE_CXX_COMPILER_VERSION VERSION_LESS 19)
    message(FATAL_ERROR "Pairtile needs clang 19 or later: GCC 12 frees a temporary inside a co_await expression "
                        "twice. Build with `make`, or with `cmake --preset release`.")
endif()

# Everything that the precompiled header must agree on with the files that use it.
# Boost's error codes carry the place they were made, with the whole name of the function: half a megabyte of names of
# templates in the program, read into memory beside the strings the start uses. Its errors are told by their message.
# The formatting library is compiled in from its headers, like the log's: the program keeps the little of it that it
# calls, where the start order puts it, instead of mapping its shared library.
set(language_flags -std=c++20 -pthread -ffp-contract=off -DFMT_HEADER_ONLY -DBOOST_DISABLE_CURRENT_LOCATION)
if(PAIRTILE_CHECKED)
    # The layers are shared libraries here (see add_layer), so their code is position-independent.
    set(sanitizers -fsanitize=address,undefined -fno-sanitize-recover=all)
    list(APPEND language_flags -fPIC ${sanitizers} -D_GLIBCXX_ASSERTIONS -gline-tables-only -fno-omit-frame-pointer)
else()
    # Each function and each constant in a section of its own, which the linker can place where the start order puts
    # it. Optimised for size, inlining only where that makes the code smaller: the code that the start runs, and keeps
    # in memory, is smaller by a sixth than at -O2 at -Os, and by another 0.3 MB at -Oz. The frames' heavy work is the
    # GPU driver's, and the engine, which every frame runs, keeps -Os (see CMakeLists.txt), so every frame and the
    # start stay within their budgets.
    list(APPEND language_flags -fPIE -Oz -DNDEBUG -ffunction-sections -fdata-sections)
endif()
if(PAIRTILE_RECORD_START)
    list(APPEND language_flags -fsanitize-coverage=func,trace-pc-guard)
endif()
if(PAIRTILE_DEVELOPMENT)
    list(APPEND language_flags -DPAIRTILE_DEVELOPMENT)
endif()
if(PAIRTILE_FUZZ)
    list(APPEND language_flags -fsanitize=fuzzer-no-link)
endif()

add_compile_options(${language_flags} -ffile-compilation-dir=.
    -Wall -Wextra -Werror -Wnon-virtual-dtor -Wimplicit-fallthrough
    -Wno-mismatched-tags -Wno-missing-field-initializers -Wno-unused-parameter
    -Wno-deprecated-declarations) # libstdc++ 12 trips this one itself, in std::stable_sort
add_link_options(-fuse-ld=mold -pthread ${sanitizers})

# With paths made relative, several checkouts share their compiled files.
find_program(CCACHE ccache)
if(CCACHE)
    set(CMAKE_CXX_COMPILER_LAUNCHER env CCACHE_BASEDIR=${CMAKE_SOURCE_DIR} CCACHE_NOHASHDIR=1 CCACHE_DEPEND=1
        CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime ${CCACHE})
endif()

# Read from standard input in /, the header records no path of this checkout to defeat that sharing.
set(precompiled ${CMAKE_BINARY_DIR}/precompiled.pch)
add_custom_command(OUTPUT ${precompiled}
    COMMAND ${CMAKE_CXX_COMPILER} ${language_flags} -ffile-compilation-dir=. -Xclang -fno-pch-timestamp
            -fpch-instantiate-templates -x c++-header -o ${precompiled} - < ${CMAKE_SOURCE_DIR}/src/Precompiled.h
    DEPENDS ${CMAKE_SOURCE_DIR}/src/Precompiled.h ${CMAKE_CXX_COMPILER}
    WORKING_DIRECTORY /
    COMMENT "Precompiling the standard headers")
add_custom_target(precompiled DEPENDS ${precompiled})
