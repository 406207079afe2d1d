# Each server is kept from resetting as its last client leaves: the reset signals xvfb-run,
# whose cleanup then now and again fails and ends it with 5 whatever the test gave.
add_test(NAME window/installed_game
         COMMAND xvfb-run --auto-servernum --server-args "-screen 0 320x570x24 -noreset"
                 bash ${CMAKE_CURRENT_LIST_DIR}/installed_game_test.sh ${CMAKE_BINARY_DIR})
add_test(NAME window/landscape
         COMMAND xvfb-run --auto-servernum --server-args "-screen 0 960x540x24 -noreset"
                 bash ${CMAKE_CURRENT_LIST_DIR}/landscape_window_test.sh ${CMAKE_BINARY_DIR})
add_test(NAME window/bad_input
         COMMAND bash ${CMAKE_CURRENT_LIST_DIR}/bad_input_test.sh ${CMAKE_BINARY_DIR})
# The graphics driver is unloaded before the leak check, which then blames it on nobody.
set_tests_properties(window/installed_game window/landscape window/bad_input
                     PROPERTIES ENVIRONMENT ASAN_OPTIONS=detect_leaks=0)
# Two X servers that start at once can pick the same display.
set_tests_properties(window/installed_game window/landscape window/bad_input
                     PROPERTIES RESOURCE_LOCK display)
