# Whether the tests and the benchmarks are built. A packager's or a user's
# plain build has none of their libraries and must still build and install,
# so AUTO leaves them out then, in one configure line that says why; ON
# (the test command) requires the libraries, so a machine without them fails
# here instead of passing with nothing tested.
#
# From here on QUILLO_TESTS and QUILLO_BENCH are plain ON or OFF: normal
# variables over the cache's AUTO, ON or OFF, so `if(QUILLO_TESTS)` anywhere
# in the tree asks the decided question.

# Sets <out> to why the tests are off, empty when they are built.
function(quillo_tests_off_reason out)
  set(reason "")
  if(NOT BUILD_TESTING)
    set(reason "BUILD_TESTING is OFF")
  elseif(QUILLO_TESTS STREQUAL "AUTO")
    if(NOT PROJECT_IS_TOP_LEVEL)
      set(reason "quillo is not the top-level project (-DQUILLO_TESTS=ON builds them)")
    else()
      find_package(GTest QUIET)
      pkg_check_modules(VTERM QUIET IMPORTED_TARGET vterm)
      set(missing "")
      if(NOT GTest_FOUND)
        list(APPEND missing "GoogleTest (libgtest-dev)")
      endif()
      if(NOT VTERM_FOUND)
        list(APPEND missing "libvterm (libvterm-dev)")
      endif()
      if(missing)
        list(JOIN missing " and " missing)
        set(reason "${missing} not found; -DQUILLO_TESTS=ON requires them")
      endif()
    endif()
  elseif(QUILLO_TESTS)
    find_package(GTest REQUIRED)
    pkg_check_modules(VTERM REQUIRED IMPORTED_TARGET vterm)
  else()
    set(reason "QUILLO_TESTS is OFF")
  endif()
  set(${out} "${reason}" PARENT_SCOPE)
endfunction()

quillo_tests_off_reason(tests_off)
if(tests_off)
  message(STATUS "Tests and benchmarks are off: ${tests_off}")
  if(QUILLO_BENCH AND NOT QUILLO_BENCH STREQUAL "AUTO")
    message(FATAL_ERROR "QUILLO_BENCH=ON needs the tests, which are off: ${tests_off}")
  endif()
  set(QUILLO_TESTS OFF)
  set(QUILLO_BENCH OFF)
  return()
endif()

set(QUILLO_TESTS ON)
enable_testing()
include(GoogleTest)

# The screen benchmarks run over the tests' terminal harness; the engine's
# need Google Benchmark, which AUTO does without.
if(QUILLO_BENCH STREQUAL "AUTO")
  set(QUILLO_BENCH ON)
  find_package(benchmark QUIET)
  if(NOT benchmark_FOUND)
    message(STATUS "engine_bench is off: Google Benchmark (libbenchmark-dev) not found")
  endif()
elseif(QUILLO_BENCH)
  set(QUILLO_BENCH ON)
  find_package(benchmark REQUIRED)
else()
  set(QUILLO_BENCH OFF)
endif()
