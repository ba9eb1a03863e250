# SPDX-License-Identifier: GPL-3.0-or-later
# The sanitizer tree: every target of ours built with AddressSanitizer and
# UndefinedBehaviorSanitizer, the first report fatal.
set(divlan_sanitizers -fsanitize=address,undefined -fno-sanitize-recover=all
                      -fno-omit-frame-pointer)
target_compile_options(divlan_build INTERFACE ${divlan_sanitizers})
target_link_options(divlan_build INTERFACE ${divlan_sanitizers})

# The targets named at -O1, fast enough for the long play and the fuzzing,
# with readable stacks; the rest of the tests unoptimised, as they build in
# half the time.
function(divlan_optimize_under_sanitizers)
  foreach(target IN LISTS ARGN)
    target_compile_options(${target} PRIVATE -O1)
  endforeach()
endfunction()

# With clang the whole program also counts the edges it takes, so that the
# fuzz targets of this tree learn from all of it; the targets themselves get
# libFuzzer's full instrumentation. Comparison tracing everywhere would
# double the time of the rest of the suite.
if(CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
  set(DIVLAN_FUZZ ON)
  target_compile_options(divlan_build INTERFACE -fsanitize-coverage=inline-8bit-counters,pc-table)
endif()

# The run-time options and leak suppressions are compiled into every
# program of the tree, so that ctest, the test discovery at build time and a
# person running a test by hand all get the same.
add_library(divlan_sanitizer_options OBJECT ${PROJECT_SOURCE_DIR}/tests/sanitizers/options.cpp)
target_link_libraries(divlan_build INTERFACE $<TARGET_OBJECTS:divlan_sanitizer_options>)
# The objects named above are no dependency of their own: every program
# waits for them through this.
add_dependencies(divlan_build divlan_sanitizer_options)
