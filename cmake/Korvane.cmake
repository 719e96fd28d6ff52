# Helpers shared by the folders' CMakeLists.txt.

# The program folder as Windows sees it under Wine (drive Z: is the Unix root).
set(KORVANE_PROGRAM_DIR_WIN "Z:${KORVANE_PROGRAM_DIR}")

# korvane_test(NAME SOURCES ... LIBS ... [TIMEOUT seconds]): one test program, one
# CTest entry. The timeout is many times the program's normal time (30 s unless
# given, for programs that take a few seconds), so that a hung program fails the
# run soon instead of stalling it.
function(korvane_test name)
  cmake_parse_arguments(T "" "TIMEOUT" "SOURCES;LIBS" ${ARGN})
  if(NOT T_TIMEOUT)
    set(T_TIMEOUT 30)
  endif()
  # Every test program checks that no handler failed unnoticed in any test.
  add_executable(${name} ${T_SOURCES} ${CMAKE_SOURCE_DIR}/tests/support/unhandled_errors_check.cpp)
  target_link_libraries(${name} PRIVATE ${T_LIBS} win32_kit gmock gtest_main)
  target_compile_definitions(${name} PRIVATE
    KORVANE_PROGRAM_DIR="${KORVANE_PROGRAM_DIR_WIN}")
  add_test(NAME ${name} COMMAND ${name})
  set_tests_properties(${name} PROPERTIES TIMEOUT ${T_TIMEOUT})
endfunction()

# korvane_bench(NAME SOURCES ... LIBS ...): a benchmark program run by `make bench`.
function(korvane_bench name)
  cmake_parse_arguments(B "" "" "SOURCES;LIBS" ${ARGN})
  add_executable(${name} ${B_SOURCES})
  target_link_libraries(${name} PRIVATE ${B_LIBS})
  target_compile_definitions(${name} PRIVATE
    KORVANE_PROGRAM_DIR="${KORVANE_PROGRAM_DIR_WIN}")
  set_property(GLOBAL APPEND PROPERTY KORVANE_BENCHES ${name})
endfunction()

# korvane_screenshot(NAME SOURCES ... LIBS ...): a program that `make screenshots`
# runs with the output folder (a Windows path) as its one argument; it writes PNG files there.
function(korvane_screenshot name)
  cmake_parse_arguments(S "" "" "SOURCES;LIBS" ${ARGN})
  add_executable(${name} ${S_SOURCES})
  target_link_libraries(${name} PRIVATE ${S_LIBS} test_support)
  target_compile_definitions(${name} PRIVATE KORVANE_PROGRAM_DIR="${KORVANE_PROGRAM_DIR_WIN}")
  set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY "${CMAKE_BINARY_DIR}/screenshots-bin")
endfunction()

# korvane_add_subfolders(DIR): adds every folder directly below DIR that has a
# CMakeLists.txt, in name order, so a new folder needs no edit elsewhere.
function(korvane_add_subfolders dir)
  file(GLOB subdirs LIST_DIRECTORIES true "${dir}/*")
  list(SORT subdirs)
  foreach(sub IN LISTS subdirs)
    if(IS_DIRECTORY "${sub}" AND EXISTS "${sub}/CMakeLists.txt")
      add_subdirectory("${sub}")
    endif()
  endforeach()
endfunction()
