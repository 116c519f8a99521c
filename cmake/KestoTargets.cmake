# Helpers that give every layer library, program and test the same shape.

# The one precompiled header. Every target reuses it, so it is compiled once.
add_library(kesto_pch OBJECT ${PROJECT_SOURCE_DIR}/src/pch/pch.cpp)
target_link_libraries(kesto_pch PUBLIC Qt6::Widgets Qt6::Network Qt6::Xml Qt6::Concurrent)
target_precompile_headers(kesto_pch PRIVATE ${PROJECT_SOURCE_DIR}/src/pch/pch.h)

function(kesto_use_pch target)
    target_precompile_headers(${target} REUSE_FROM kesto_pch)
endfunction()

# Files found by globbing are new to moc's bookkeeping, which only looks again at the files it saw last time.
# When the list of a target's files changes, its moc step is made to run again, instead of failing on a
# missing .moc file or vtable.
function(kesto_rescan_for_moc target)
    string(SHA256 listed "${ARGN}")
    set(record ${CMAKE_CURRENT_BINARY_DIR}/${target}_autogen_sources.sha256)
    if(EXISTS ${record})
        file(READ ${record} recorded)
    endif()
    if(NOT "${recorded}" STREQUAL "${listed}")
        file(REMOVE ${CMAKE_CURRENT_BINARY_DIR}/${target}_autogen/timestamp)
        file(WRITE ${record} "${listed}")
    endif()
endfunction()

# kesto_add_layer(NAME ROOMS room... [EXCLUDE file...] [LIBS lib...])
# One static library made of every source file in the listed rooms of the current folder ("." for a layer
# without rooms), less the excluded files.
function(kesto_add_layer name)
    cmake_parse_arguments(ARG "" "" "ROOMS;EXCLUDE;LIBS" ${ARGN})
    set(sources)
    foreach(room IN LISTS ARG_ROOMS)
        if(room STREQUAL ".")
            file(GLOB_RECURSE room_sources CONFIGURE_DEPENDS
                ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp ${CMAKE_CURRENT_SOURCE_DIR}/*.h)
        else()
            file(GLOB_RECURSE room_sources CONFIGURE_DEPENDS
                ${CMAKE_CURRENT_SOURCE_DIR}/${room}/*.cpp
                ${CMAKE_CURRENT_SOURCE_DIR}/${room}/*.h)
        endif()
        list(APPEND sources ${room_sources})
    endforeach()
    foreach(file IN LISTS ARG_EXCLUDE)
        list(REMOVE_ITEM sources ${CMAKE_CURRENT_SOURCE_DIR}/${file})
    endforeach()
    add_library(${name} STATIC ${sources})
    kesto_rescan_for_moc(${name} ${sources})
    target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR}/src)
    target_link_libraries(${name} PUBLIC ${ARG_LIBS})
    kesto_use_pch(${name})
endfunction()

# kesto_add_test(NAME DIRS dir... [EXCLUDE dir...] LIBS lib... [TIMEOUT seconds])
# One GoogleTest program from the test sources below the listed folders, less those below the excluded ones
# (which are test programs of their own); each test case is one CTest test.
function(kesto_add_test name)
    cmake_parse_arguments(ARG "" "TIMEOUT" "DIRS;EXCLUDE;LIBS" ${ARGN})
    if(NOT ARG_TIMEOUT)
        set(ARG_TIMEOUT 300)
    endif()
    set(sources)
    foreach(dir IN LISTS ARG_DIRS)
        file(GLOB_RECURSE dir_sources CONFIGURE_DEPENDS
            ${CMAKE_CURRENT_SOURCE_DIR}/${dir}/*.cpp
            ${CMAKE_CURRENT_SOURCE_DIR}/${dir}/*.h)
        list(APPEND sources ${dir_sources})
    endforeach()
    foreach(dir IN LISTS ARG_EXCLUDE)
        list(FILTER sources EXCLUDE REGEX "^${CMAKE_CURRENT_SOURCE_DIR}/${dir}/")
    endforeach()
    add_executable(${name} ${sources})
    kesto_rescan_for_moc(${name} ${sources})
    target_link_libraries(${name} PRIVATE kesto_test_support ${ARG_LIBS})
    kesto_use_pch(${name})
    gtest_discover_tests(${name}
        DISCOVERY_MODE PRE_TEST
        PROPERTIES ENVIRONMENT QT_QPA_PLATFORM=offscreen TIMEOUT ${ARG_TIMEOUT})
endfunction()
