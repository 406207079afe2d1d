# Apart from the layers' tests because these listen to the mixer itself.
add_executable(audio-tests audio/audio_test.cpp)
target_compile_definitions(audio-tests PRIVATE SOURCE_DIR="${PROJECT_SOURCE_DIR}/src")
target_link_libraries(audio-tests PRIVATE rune-platform PkgConfig::SDL GTest::gmock_main)
add_dependencies(audio-tests rune-assets)
gtest_discover_tests(audio-tests TEST_PREFIX audio/ DISCOVERY_MODE PRE_TEST)
