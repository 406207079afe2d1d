target_link_libraries(level-tests PRIVATE rune-level-compiler)
target_compile_definitions(level-tests PRIVATE LEVEL_SOURCES="${PROJECT_SOURCE_DIR}/assets/levels")
add_dependencies(level-tests rune-assets)

add_executable(rewrite-level level_io/rewrite.cpp)
target_link_libraries(rewrite-level PRIVATE rune-level)
add_test(NAME level/interop
         COMMAND /usr/bin/python3 ${CMAKE_CURRENT_LIST_DIR}/interop_test.py $<TARGET_FILE:rewrite-level>)
add_test(NAME level/hostile_map
         COMMAND bash ${CMAKE_CURRENT_LIST_DIR}/hostile_map_test.sh ${CMAKE_BINARY_DIR})
