# The save and the services as the game wires them, on real files and against servers on loopback.
file(GLOB files CONFIGURE_DEPENDS ${CMAKE_CURRENT_LIST_DIR}/*.cpp)
add_executable(services-tests ${files})
target_include_directories(services-tests PRIVATE ${CMAKE_CURRENT_SOURCE_DIR})
target_compile_definitions(services-tests PRIVATE PROJECT_DIR="${PROJECT_SOURCE_DIR}")
target_link_libraries(services-tests PRIVATE rune-app PkgConfig::SDL PkgConfig::SQLITE GTest::gmock_main)
gtest_discover_tests(services-tests TEST_PREFIX services/ DISCOVERY_MODE PRE_TEST TEST_FILTER -*.Slow*)
gtest_discover_tests(services-tests TEST_PREFIX services/ DISCOVERY_MODE PRE_TEST TEST_FILTER *.Slow*
                     PROPERTIES LABELS slow)
