# The folders of src/, lowest first. Each may include only itself and those before it.
set(RUNE_LAYERS platform recognition player level game frontend templates app)

# Makes the library rune-<layer> from everything in src/<layer>, on top of the layer below.
# Further arguments are the third-party libraries that it uses privately.
function(rune_layer layer)
    file(GLOB_RECURSE files CONFIGURE_DEPENDS ${layer}/*.cpp ${layer}/*.h)
    list(FILTER files EXCLUDE REGEX "/main\\.cpp$")
    list(FIND RUNE_LAYERS ${layer} rank)
    list(SUBLIST RUNE_LAYERS 0 ${rank} below)
    list(JOIN below "|" allowed)
    if(NOT files)
        return()
    endif()

    set(stamp ${CMAKE_CURRENT_BINARY_DIR}/${layer}.includes-checked)
    add_custom_command(
        OUTPUT ${stamp}
        COMMAND ${CMAKE_COMMAND} -DFOLDER=${CMAKE_CURRENT_SOURCE_DIR}/${layer}
                "-DALLOWED=${layer}|${allowed}" -P ${PROJECT_SOURCE_DIR}/cmake/check_includes.cmake
        COMMAND ${CMAKE_COMMAND} -E touch ${stamp}
        DEPENDS ${files}
        COMMENT "Checking the includes of ${layer}"
        VERBATIM)

    add_library(rune-${layer} STATIC ${files} ${stamp})
    target_include_directories(rune-${layer} PUBLIC ${CMAKE_CURRENT_SOURCE_DIR})
    target_link_libraries(rune-${layer} PUBLIC fmt::fmt glm::glm PRIVATE ${ARGN})
    foreach(lower IN LISTS below)
        if(TARGET rune-${lower})
            target_link_libraries(rune-${layer} PUBLIC rune-${lower})
        endif()
    endforeach()
endfunction()
