# GoogleTest for a build for another platform (Windows, WebAssembly), compiled from the sources that
# Debian's googletest package installs in /usr/src/googletest. Defines GTest::gtest_main when found.
set(googletest_source /usr/src/googletest/googletest)
if(EXISTS ${googletest_source}/src/gtest-all.cc)
  add_library(gtest_from_source STATIC
    ${googletest_source}/src/gtest-all.cc ${googletest_source}/src/gtest_main.cc)
  target_include_directories(gtest_from_source SYSTEM
    PUBLIC ${googletest_source}/include PRIVATE ${googletest_source})
  target_compile_definitions(gtest_from_source PUBLIC ${ENTFERNUNGEN_GTEST_DEFINITIONS})
  add_library(GTest::gtest_main ALIAS gtest_from_source)
endif()
