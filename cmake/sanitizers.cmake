# The sanitizer tree: every target built with AddressSanitizer and
# UndefinedBehaviorSanitizer, the first report fatal. With clang the code is
# also instrumented for libFuzzer, so that the fuzz targets of this tree
# learn from the whole program and not only from their own file.
set(divlan_sanitizers -fsanitize=address,undefined -fno-sanitize-recover=all
                      -fno-omit-frame-pointer)
add_compile_options(${divlan_sanitizers})
add_link_options(${divlan_sanitizers})
if(CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
  set(DIVLAN_FUZZ ON)
  add_compile_options(-fsanitize=fuzzer-no-link)
endif()

# The run-time options and leak suppressions are compiled into every
# program of the tree, so that ctest, the test discovery at build time and a
# person running a test by hand all get the same.
add_library(divlan_sanitizer_options OBJECT ${PROJECT_SOURCE_DIR}/tests/sanitizers/options.cpp)
link_libraries(divlan_sanitizer_options)

# Reports name functions and lines only with the symbolizer of the compiler
# that built the tree.
get_filename_component(divlan_compiler_dir "${CMAKE_CXX_COMPILER}" REALPATH)
get_filename_component(divlan_compiler_dir "${divlan_compiler_dir}" DIRECTORY)
find_program(DIVLAN_SYMBOLIZER NAMES llvm-symbolizer HINTS "${divlan_compiler_dir}")
