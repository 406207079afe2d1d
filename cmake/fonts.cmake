# Packages the first font file of that name that the system has.
function(rune_font packaged file)
    find_file(FONT_${packaged} ${file} REQUIRED
              PATHS /usr/share/fonts /usr/local/share/fonts
              PATH_SUFFIXES opentype/cherrybomb truetype/rocknroll OTF TTF)
    configure_file(${FONT_${packaged}} ${RUNE_RESOURCE_DIR}/fonts/${packaged} COPYONLY)
endfunction()

if(NOT RUNE_BORROW_ASSETS)
    rune_font(display.otf CherryBomb-Regular.otf)
    rune_font(body.ttf RocknRollOne-Regular.ttf)
endif()
