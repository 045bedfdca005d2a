# A folder is a target: every .cpp below it belongs to it, except a program's main.cpp.

function(vorthane_sources out)
    set(patterns ${ARGN})
    list(TRANSFORM patterns PREPEND ${PROJECT_SOURCE_DIR}/)
    list(TRANSFORM patterns APPEND /*.cpp)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${patterns})
    list(FILTER sources EXCLUDE REGEX "/main\\.cpp$")
    set(${out} ${sources} PARENT_SCOPE)
endfunction()

# vorthane_library(<name> FOLDERS <folder>... [USES <library>...]) makes the static library vorthane_<name>.
function(vorthane_library name)
    cmake_parse_arguments(arg "" "" "FOLDERS;USES" ${ARGN})
    vorthane_sources(sources ${arg_FOLDERS})
    add_library(vorthane_${name} STATIC ${sources})
    target_link_libraries(vorthane_${name} PUBLIC ${arg_USES})
endfunction()

# vorthane_tests(<folder> [USES <library>...] [NEEDS <target>...]) makes <folder>_tests from tests/<folder>.
function(vorthane_tests folder)
    cmake_parse_arguments(arg "" "" "USES;NEEDS" ${ARGN})
    vorthane_sources(sources tests/${folder})
    if(NOT sources)
        return()
    endif()
    add_executable(${folder}_tests ${sources})
    target_link_libraries(${folder}_tests PRIVATE ${arg_USES} GTest::gmock_main)
    target_include_directories(${folder}_tests PRIVATE ${PROJECT_SOURCE_DIR}/tests ${PROJECT_SOURCE_DIR}/tools)
    if(arg_NEEDS)
        add_dependencies(${folder}_tests ${arg_NEEDS})
    endif()
    gtest_discover_tests(${folder}_tests DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 60 PROPERTIES TIMEOUT 900)
endfunction()
