# silk_add_library(NAME DIRS [DEPS ...]): one static library made of every .cpp below DIRS (a folder or a list).
# A folder without sources yet becomes an interface library so that dependants can link it already.
function(silk_add_library name dirs)
  set(sources)
  foreach(dir IN LISTS dirs)
    file(GLOB_RECURSE found CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/${dir}/*.cpp)
    list(APPEND sources ${found})
  endforeach()
  if(sources)
    add_library(${name} STATIC ${sources})
    target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR})
    target_link_libraries(${name} PUBLIC ${ARGN})
  else()
    add_library(${name} INTERFACE)
    target_include_directories(${name} INTERFACE ${PROJECT_SOURCE_DIR})
    target_link_libraries(${name} INTERFACE ${ARGN})
  endif()
endfunction()

# silk_add_tests(NAME DIRS [DEPS ...]): one GoogleTest executable made of every .cpp below DIRS (a folder or a list).
function(silk_add_tests name dirs)
  set(sources)
  foreach(dir IN LISTS dirs)
    file(GLOB_RECURSE found CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/${dir}/*.cpp)
    list(APPEND sources ${found})
  endforeach()
  if(NOT sources)
    return()
  endif()
  add_executable(${name} ${sources})
  target_compile_definitions(${name} PRIVATE SILK_CONTENT_DIR="${PROJECT_SOURCE_DIR}/content"
                                              SILK_SOURCE_DIR="${PROJECT_SOURCE_DIR}")
  target_link_libraries(${name} PRIVATE ${ARGN} GTest::gtest GTest::gtest_main GTest::gmock PkgConfig::HTTPLIB Threads::Threads)
  target_include_directories(${name} PRIVATE ${PROJECT_SOURCE_DIR})
  if(SILK_PCH)
    # The test framework and the standard headers most tests read, parsed once per test program.
    target_precompile_headers(${name} PRIVATE <gtest/gtest.h> <functional> <memory> <string> <vector>)
    if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU" AND CMAKE_CXX_COMPILER_VERSION VERSION_LESS 13)
      # With the standard string header precompiled, g++ 12 inlines string concatenation deeper and then
      # reports out-of-bounds copies in its own inlined code (-Warray-bounds, -Wrestrict, -Wstringop-overflow,
      # -Wstringop-overread) in tests that build paths with operator+; the code is sound and g++ 13 no longer
      # warns.
      target_compile_options(${name} PRIVATE -Wno-array-bounds -Wno-restrict -Wno-stringop-overflow
                                             -Wno-stringop-overread)
    endif()
  endif()
  # SILK_TEST_PROPERTIES, when set, holds further test properties (name value ...) for every test of the program.
  gtest_discover_tests(${name} DISCOVERY_TIMEOUT 60 PROPERTIES TIMEOUT 120 ${SILK_TEST_PROPERTIES})
endfunction()
