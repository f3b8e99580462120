# Every test file and every scenario is one CTest test. Its label is the first folder on its path that names one.
enable_testing()

set(labels engine core data app net assets ui shell economy match altbuilding tutorial settings shop teams friends
    engagement collectibles events playroom buildingevent timedevents competition spinner village attack treeoflife
    debug campaign)

function(add_labelled_test file)
    string(REPLACE "/" ";" folders ${file})
    list(TRANSFORM folders REPLACE "^server$" "net")
    foreach(folder IN LISTS folders)
        if(folder IN_LIST labels)
            add_test(NAME ${file} COMMAND ${ARGN})
            set_tests_properties(${file} PROPERTIES LABELS ${folder})
            return()
        endif()
    endforeach()
    message(FATAL_ERROR "tests/${file} lies in no folder that is named after a test label")
endfunction()

file(GLOB_RECURSE test_files CONFIGURE_DEPENDS RELATIVE ${CMAKE_SOURCE_DIR}/tests tests/*Test.cpp)
# A file that begins "// Played in N shards" is N tests, which gtest shares its cases between, to run side by side.
foreach(file IN LISTS test_files)
    file(STRINGS tests/${file} shards REGEX "^// Played in [0-9]+ shards$" LIMIT_COUNT 1)
    if(NOT shards)
        add_labelled_test(${file} pairtile-tests --file=${file})
        continue()
    endif()
    string(REGEX MATCH "[0-9]+" count "${shards}")
    math(EXPR last "${count} - 1")
    foreach(shard RANGE ${last})
        add_labelled_test(${file}/${shard} pairtile-tests --file=${file})
        set_tests_properties(${file}/${shard} PROPERTIES ENVIRONMENT "GTEST_TOTAL_SHARDS=${count};GTEST_SHARD_INDEX=${shard}")
    endforeach()
endforeach()

file(GLOB_RECURSE scenarios CONFIGURE_DEPENDS RELATIVE ${CMAKE_SOURCE_DIR}/tests tests/scenarios/*.scenario)
# The whole campaign takes minutes under the sanitizers, so it is a test of the optimised build alone.
if(PAIRTILE_CHECKED)
    list(FILTER scenarios EXCLUDE REGEX "^scenarios/campaign/")
endif()
foreach(file IN LISTS scenarios)
    add_labelled_test(${file} pairtile-play ${CMAKE_SOURCE_DIR}/tests/${file})
endforeach()

# The programs find the levels' solutions beside themselves.
configure_file(tests/game/match/solutions.txt solutions.txt COPYONLY)

# The layer check fails, naming file and line, on an include that points up the table in ARCHITECTURE.md.
add_test(NAME app/check-layers-test COMMAND ${CMAKE_SOURCE_DIR}/tests/app/check-layers-test)
set_tests_properties(app/check-layers-test PROPERTIES LABELS app)
# And the house itself keeps to the table.
add_test(NAME app/layers COMMAND ${CMAKE_SOURCE_DIR}/scripts/check-layers --root ${CMAKE_SOURCE_DIR})
set_tests_properties(app/layers PROPERTIES LABELS app)
