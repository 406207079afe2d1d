target_link_libraries(app-tests PRIVATE rune-driver rune-level-compiler)
target_compile_definitions(app-tests PRIVATE SOURCE_DIR="${PROJECT_SOURCE_DIR}/src")
