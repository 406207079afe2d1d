# Each script here is played by rune-drive on a fresh save.
file(GLOB scripts CONFIGURE_DEPENDS ${CMAKE_CURRENT_LIST_DIR}/*.txt)
foreach(script IN LISTS scripts)
    cmake_path(GET script STEM name)
    add_test(NAME scenario/${name} COMMAND rune-drive ${script})
endforeach()

# Every screen also at a tall phone's, a tablet's and a desktop's window.
foreach(size 1080x2400 1536x2048 1920x1080)
    add_test(NAME scenario/every_screen@${size}
             COMMAND rune-drive --size ${size} ${CMAKE_CURRENT_LIST_DIR}/every_screen.txt)
endforeach()

# The real game, wired to a folder whose side files are a pipe or a device.
add_test(NAME scenario/side_files
         COMMAND bash ${CMAKE_CURRENT_LIST_DIR}/side_files_test.sh $<TARGET_FILE:rune-drive>)
