set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_POSITION_INDEPENDENT_CODE ON)
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/bin)
set(CMAKE_LIBRARY_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/lib)

find_program(CCACHE ccache)
if(CCACHE)
  # These settings let precompiled headers be cached, and checkouts share one cache.
  set(CMAKE_CXX_COMPILER_LAUNCHER ${CMAKE_COMMAND} -E env CCACHE_BASEDIR=${CMAKE_SOURCE_DIR} CCACHE_NOHASHDIR=1
      CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime ${CCACHE})
  add_compile_options($<$<CXX_COMPILER_ID:GNU>:-fpch-preprocess>)
endif()

find_program(MOLD mold)
if(MOLD)
  add_link_options(-fuse-ld=mold)
endif()

# Option structs are filled by designated initialisers that leave most fields at their defaults.
add_compile_options(-Wall -Wextra -Wno-missing-field-initializers -Woverloaded-virtual -fno-semantic-interposition)

# What all code that runs in the book's process is built with.
add_library(book_checks INTERFACE)
if(BOOK_SANITIZERS)
  target_compile_options(book_checks INTERFACE -fsanitize=${BOOK_SANITIZERS} -fno-sanitize-recover=all
                                               -fno-omit-frame-pointer)
  target_compile_definitions(book_checks INTERFACE _GLIBCXX_ASSERTIONS)
  target_link_options(book_checks INTERFACE -fsanitize=${BOOK_SANITIZERS})
  # Coverage guidance everywhere; only the fuzz targets themselves link the fuzzer's main.
  if(BOOK_FUZZ)
    target_compile_options(book_checks INTERFACE -fsanitize=fuzzer-no-link)
  endif()
  target_sources(book_checks INTERFACE
                 $<$<STREQUAL:$<TARGET_PROPERTY:TYPE>,EXECUTABLE>:${CMAKE_CURRENT_LIST_DIR}/LeakCheck.cpp>)
endif()

# Sets `variable` to the C++ sources below the given folders.
function(book_sources variable)
  list(TRANSFORM ARGN APPEND /*.cpp)
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${ARGN})
  set(${variable} ${sources} PARENT_SCOPE)
endfunction()
