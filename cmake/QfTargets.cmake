# Helpers that keep every folder's CMakeLists short: one static library per layer built from the
# folder's sources, one GoogleTest program per test folder, and the programs written into the
# program folder.

# qf_source_headers(<target>): reuses the precompiled standard headers of src/pch, which only a
# target compiled with the same flags can: the libraries of src/ and the benchmarks. Not Qt's
# targets (the binding keeps a header of its own), not the test code (it has its own flags and
# header), not the fuzz build (clang with the sanitizers).
function(qf_source_headers target)
  if(QF_FUZZ OR NOT TARGET qf_source_headers)
    return()
  endif()
  get_target_property(automoc ${target} AUTOMOC)
  if(NOT automoc)
    target_precompile_headers(${target} REUSE_FROM qf_source_headers)
    qf_precompiled_header_warnings(${target})
  endif()
endfunction()

# qf_precompiled_header_warnings(<target>): GCC 12 reads the standard library's inline code from a
# precompiled header without its system-header mark, and then reports the library's known false
# -Warray-bounds and -Wstringop-overflow/-overread findings in std::string's concatenation (an rvalue string
# + a literal, GCC bugs 105329 and 105651) at dozens of our lines. Neither a system_header pragma
# nor a diagnostic pragma in the header survives the precompilation, so those three warnings are off
# for the targets that read one. No code changes.
function(qf_precompiled_header_warnings target)
  if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU" AND CMAKE_CXX_COMPILER_VERSION VERSION_LESS 13)
    target_compile_options(${target} PRIVATE $<$<COMPILE_LANGUAGE:CXX>:-Wno-array-bounds -Wno-stringop-overflow -Wno-stringop-overread>)
  endif()
endfunction()

# qf_layer_library(<name> [DEPS <targets>...])
# A static library of every *.cpp of the calling folder (and its sub-folders unless NO_RECURSE).
function(qf_layer_library name)
  cmake_parse_arguments(ARG "NO_RECURSE" "" "DEPS" ${ARGN})
  if(ARG_NO_RECURSE)
    file(GLOB sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  else()
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
    # A sub-folder with a CMakeLists.txt of its own is a library of its own.
    file(GLOB_RECURSE own_lists CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*/CMakeLists.txt)
    foreach(list_file IN LISTS own_lists)
      get_filename_component(own_dir ${list_file} DIRECTORY)
      list(FILTER sources EXCLUDE REGEX "^${own_dir}/")
    endforeach()
  endif()
  list(FILTER sources EXCLUDE REGEX "/main\\.cpp$")
  if(NOT sources)
    # A layer of headers only so far.
    add_library(${name} INTERFACE)
    target_include_directories(${name} INTERFACE ${PROJECT_SOURCE_DIR}/src)
    target_link_libraries(${name} INTERFACE ${ARG_DEPS})
    return()
  endif()
  add_library(${name} STATIC ${sources})
  target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR}/src)
  string(FIND "${CMAKE_CURRENT_SOURCE_DIR}/" "${PROJECT_SOURCE_DIR}/src/" in_src)
  if(in_src EQUAL 0)
    qf_source_headers(${name})
  endif()
  target_link_libraries(${name} PUBLIC ${ARG_DEPS})
  set_property(GLOBAL APPEND PROPERTY QF_ALL_LIBRARIES ${name})
endfunction()

# What `make run` builds: the programs and the program folder, none of the tests.
add_custom_target(programs)

# qf_program(<name> SOURCES <files>... DEPS <targets>...)
# An executable written into the program folder.
function(qf_program name)
  cmake_parse_arguments(ARG "" "" "SOURCES;DEPS" ${ARGN})
  add_executable(${name} ${ARG_SOURCES})
  target_link_libraries(${name} PRIVATE ${ARG_DEPS})
  set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${QF_PROGRAM_DIR})
  add_dependencies(${name} qf_program_data)
  add_dependencies(programs ${name} qf_program_data)
  # A program's main.cpp sets up Qt and compiles with the binding's flags: it reads the binding's
  # precompiled header.
  if(NOT QF_FUZZ AND "qf_platform_qt" IN_LIST ARG_DEPS)
    target_precompile_headers(${name} REUSE_FROM qf_platform_qt)
    qf_precompiled_header_warnings(${name})
  endif()
endfunction()

# Test code is compiled for compile speed: the code under test (src/) keeps the build type's flags,
# the tests' own sources get less optimisation and line tables only, in unity batches over a
# precompiled header shared by every test program.
set(QF_TEST_UNITY_BATCH 8 CACHE STRING "Most test sources compiled together in one unity batch")

include(${CMAKE_CURRENT_LIST_DIR}/QfUnityBatches.cmake)

# qf_test_code(<target>): the compile settings of a target of test code. -fPIC, as Qt makes its own
# users, so that the libraries and programs of test code, plain and Qt alike, compile with the same
# settings and share one precompiled header.
function(qf_test_code target)
  target_compile_options(${target} PRIVATE $<$<COMPILE_LANGUAGE:CXX>:-O0 -g1 -fPIC>)
  qf_unity_batches(${target} ${QF_TEST_UNITY_BATCH})
endfunction()

# qf_test_headers(<target>): reuses a precompiled header of the test programs (tests/pch), as the
# test programs and the fixture libraries of tests/support do: the screen tests' (with Qt's widgets)
# for a target that links QtTest, the plain one otherwise. Call it after the target's links. The
# fuzz build has no such header.
function(qf_test_headers target)
  if(QF_FUZZ)
    return()
  endif()
  get_target_property(links ${target} LINK_LIBRARIES)
  if("Qt6::Test" IN_LIST links)
    target_precompile_headers(${target} REUSE_FROM qf_qt_test_headers)
  else()
    target_precompile_headers(${target} REUSE_FROM qf_test_headers)
  endif()
endfunction()

# qf_test_program(<name> [DEPS <targets>...] [ENV <VAR=value>...])
# One GoogleTest program of every *.cpp of the calling folder, registered with CTest. Tests run in
# the build folder, with QF_PROGRAM_DIR pointing at the built program folder.
function(qf_test_program name)
  cmake_parse_arguments(ARG "" "" "DEPS;ENV" ${ARGN})
  file(GLOB sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  if(NOT sources)
    return()
  endif()
  add_executable(${name} ${sources})
  target_link_libraries(${name} PRIVATE ${ARG_DEPS} qf_test_support GTest::gtest GTest::gmock GTest::gtest_main)
  add_dependencies(${name} qf_program_data)
  qf_test_code(${name})
  qf_test_headers(${name})
  add_test(NAME ${name} COMMAND ${name} --gtest_brief=1)
  set_tests_properties(${name} PROPERTIES
    ENVIRONMENT "QF_PROGRAM_DIR=${QF_PROGRAM_DIR};QF_SOURCE_DIR=${PROJECT_SOURCE_DIR};${ARG_ENV}"
    TIMEOUT 600)
endfunction()
