# Builds every test program and whatever those need, but not the application itself.
add_custom_target(tests)

# tovali_module(<name> [LINK <library>...] [TEST_LINK <library>...])
#
# Turns the current folder and its sub-folders into targets, by file name:
#   *_test.cpp        the test program <name>_tests, which CTest runs as <name>
#   testing/*.cpp     the library <name>_testing: fakes that other modules' tests use too
#   *_main.cpp        left to tovali_program
#   any other *.cpp   the library <name>
# Folders named linux/ and win32/ count only in that system's build.
function(tovali_module name)
  cmake_parse_arguments(PARSE_ARGV 1 arg "" "" "LINK;TEST_LINK")
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS RELATIVE ${CMAKE_CURRENT_SOURCE_DIR} *.cpp)
  if(WIN32)
    list(FILTER sources EXCLUDE REGEX "(^|/)linux/")
  else()
    list(FILTER sources EXCLUDE REGEX "(^|/)win32/")
  endif()
  list(FILTER sources EXCLUDE REGEX "_main\\.cpp$")
  _tovali_take(tests sources "_test\\.cpp$")
  _tovali_take(fakes sources "(^|/)testing/")

  add_library(${name} STATIC ${sources})
  target_link_libraries(${name} PUBLIC ${arg_LINK} PRIVATE tovali_warnings)

  if(fakes)
    add_library(${name}_testing STATIC EXCLUDE_FROM_ALL ${fakes})
    target_link_libraries(${name}_testing PUBLIC ${name} ${arg_TEST_LINK} GTest::gmock
                          PRIVATE tovali_warnings)
    list(APPEND arg_TEST_LINK ${name}_testing)
  endif()

  if(tests)
    tovali_program(${name}_tests ${tests} LINK ${name} ${arg_TEST_LINK} GTest::gmock_main)
    # Optimising the expanded assertion macros would triple the time that tests take to compile.
    target_compile_options(${name}_tests PRIVATE -O0 $<$<BOOL:${WIN32}>:-Wa,-mbig-obj>)
    add_dependencies(tests ${name}_tests)
    add_test(NAME ${name} COMMAND ${name}_tests --gtest_brief=1
             WORKING_DIRECTORY ${PROJECT_BINARY_DIR})
  endif()
endfunction()

# tovali_program(<name> <source>... [LINK <library>...])
function(tovali_program name)
  cmake_parse_arguments(PARSE_ARGV 1 arg "" "" "LINK")
  add_executable(${name} ${arg_UNPARSED_ARGUMENTS})
  target_link_libraries(${name} PRIVATE ${arg_LINK} tovali_warnings)
endfunction()

# tovali_embed(<target> <constant> <file>)
#
# Defines `const std::string_view tovali::<constant>` in the target, holding the file's bytes.
function(tovali_embed target constant file)
  cmake_path(ABSOLUTE_PATH file)
  set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${file})
  file(SIZE ${file} size)
  file(READ ${file} bytes HEX)
  string(REGEX REPLACE "(..)" "\\\\x\\1" bytes ${bytes})
  file(CONFIGURE OUTPUT ${constant}.cpp CONTENT [[
#include <string_view>
namespace tovali {
extern const std::string_view ${constant}{"${bytes}", ${size}};
}
]])
  target_sources(${target} PRIVATE ${CMAKE_CURRENT_BINARY_DIR}/${constant}.cpp)
endfunction()

# Moves the entries of the list `from` that match the pattern into the list `into`.
function(_tovali_take into from pattern)
  set(${into} ${${from}})
  list(FILTER ${into} INCLUDE REGEX ${pattern})
  list(FILTER ${from} EXCLUDE REGEX ${pattern})
  return(PROPAGATE ${into} ${from})
endfunction()
