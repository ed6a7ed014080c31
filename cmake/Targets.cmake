include(GoogleTest)

# Adds a folder of the project if it has a CMakeLists.txt (not every layer has tests of its own).
macro(quorva_add_folder folder)
    if(EXISTS ${CMAKE_CURRENT_SOURCE_DIR}/${folder}/CMakeLists.txt)
        add_subdirectory(${folder})
    endif()
endmacro()
file(GLOB_RECURSE folder_lists CONFIGURE_DEPENDS
    src/CMakeLists.txt tests/CMakeLists.txt tools/CMakeLists.txt bench/CMakeLists.txt)

# quorva_library(<name> [LINK <library>...] [PRIVATE <library>...])
# One layer: every source file in the current folder and below it, as the library quorva_<name>.
function(quorva_library name)
    cmake_parse_arguments(arg "" "" "LINK;PRIVATE" ${ARGN})
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS *.cpp)
    add_library(quorva_${name} STATIC ${sources})
    target_include_directories(quorva_${name} PUBLIC ${PROJECT_SOURCE_DIR}/src)
    target_link_libraries(quorva_${name} PUBLIC ${arg_LINK} PRIVATE ${arg_PRIVATE})
endfunction()

# quorva_test(<name> [LINK <library>...] [LABEL <label>])
# Every source file in the current folder (not below it), as the GoogleTest program test_<name>.
# Tests labelled "threads" also run under the thread sanitizer.
function(quorva_test name)
    cmake_parse_arguments(arg "" "LABEL" "LINK" ${ARGN})
    file(GLOB sources CONFIGURE_DEPENDS *.cpp)
    add_executable(test_${name} ${sources})
    target_link_libraries(test_${name} PRIVATE ${arg_LINK} quorva_test_main)
    set_target_properties(test_${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/bin)
    if(NOT arg_LABEL)
        set(arg_LABEL unit)
    elseif(arg_LABEL STREQUAL threads)
        add_dependencies(thread_tests test_${name})
    endif()
    gtest_discover_tests(test_${name} DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 60 NO_PRETTY_VALUES
        TEST_PREFIX ${name}. PROPERTIES TIMEOUT 300 LABELS ${arg_LABEL})
endfunction()
add_custom_target(thread_tests)
