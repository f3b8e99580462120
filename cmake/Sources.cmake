# add_folders(<target> <folder>... [EXCEPT <regex>]) adds every .cpp below the folders to the target.
#
# The files of one folder are compiled in batches, so names in their unnamed namespaces must differ.
# A Main.cpp belongs to a program and is never globbed; a file that includes Boost is compiled alone.
# So is one that begins with "// Always optimised", which is also spared the sanitizers.
function(add_folders target)
    cmake_parse_arguments(PARSE_ARGV 1 arg "" "EXCEPT" "")
    list(TRANSFORM arg_UNPARSED_ARGUMENTS APPEND "/*.cpp" OUTPUT_VARIABLE patterns)
    file(GLOB_RECURSE files CONFIGURE_DEPENDS RELATIVE ${CMAKE_SOURCE_DIR} ${patterns})
    list(FILTER files EXCLUDE REGEX "/Main\\.cpp$")
    if(arg_EXCEPT)
        list(FILTER files EXCLUDE REGEX "${arg_EXCEPT}")
    endif()
    if(NOT PAIRTILE_BATCHES)
        target_sources(${target} PRIVATE ${files})
        return()
    endif()

    set(batch_size 8)
    foreach(file IN LISTS files)
        file(STRINGS ${file} heavy REGEX "^(#include <boost/|// Always optimised)" LIMIT_COUNT 1)
        if(heavy MATCHES "optimised")
            set_source_files_properties(${file} PROPERTIES
                COMPILE_OPTIONS "-O2;-fno-sanitize=all;-U_GLIBCXX_ASSERTIONS")
        endif()
        if(heavy)
            target_sources(${target} PRIVATE ${file})
            continue()
        endif()
        cmake_path(GET file PARENT_PATH folder)
        string(REPLACE "/" "-" folder ${folder})
        list(LENGTH seen_in_${folder} position)
        list(APPEND seen_in_${folder} ${file})
        math(EXPR number "${position} / ${batch_size}")
        list(APPEND batches ${folder}-${number})
        string(APPEND text_of_${folder}-${number} "#include \"${file}\"\n")
    endforeach()

    list(REMOVE_DUPLICATES batches)
    foreach(batch IN LISTS batches)
        set(source ${CMAKE_BINARY_DIR}/batches/${batch}.cpp)
        file(CONFIGURE OUTPUT ${source} CONTENT "${text_of_${batch}}" @ONLY)
        set_source_files_properties(${source} PROPERTIES OBJECT_DEPENDS ${precompiled}
            COMPILE_OPTIONS "-include-pch;precompiled.pch")
        target_sources(${target} PRIVATE ${source})
    endforeach()
    add_dependencies(${target} precompiled)
endfunction()

# Services, components and scenario commands register themselves, so libraries are linked whole.
function(add_layer name)
    add_library(${name}_objects OBJECT src/Precompiled.h)
    set_target_properties(${name}_objects PROPERTIES LINKER_LANGUAGE CXX)
    add_folders(${name}_objects ${ARGN})
    add_library(${name} INTERFACE)
    target_sources(${name} INTERFACE $<TARGET_OBJECTS:${name}_objects>)
    target_link_libraries(${name} INTERFACE ${name}_objects)
endfunction()
