# Each script here is played by rune-drive on a fresh save.
file(GLOB scripts CONFIGURE_DEPENDS ${CMAKE_CURRENT_LIST_DIR}/*.txt)
foreach(script IN LISTS scripts)
    cmake_path(GET script STEM name)
    add_test(NAME scenario/${name} COMMAND rune-drive ${script})
endforeach()
