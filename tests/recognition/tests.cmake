target_link_libraries(recognition-tests PRIVATE rune-hand)

add_test(NAME recognition/rune-classify
         COMMAND sh ${CMAKE_CURRENT_LIST_DIR}/classify_test.sh $<TARGET_FILE:rune-classify>)
