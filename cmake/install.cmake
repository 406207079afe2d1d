# A relocatable game: it finds share/rune-tapper from where its program is.
install(TARGETS rune-tapper DESTINATION bin)
file(REAL_PATH ${RUNE_RESOURCE_DIR} resources)
install(DIRECTORY ${resources}/ DESTINATION share/rune-tapper)

set(id com.pellmar.runetapper)
install(FILES packaging/${id}.desktop DESTINATION share/applications)
install(FILES packaging/${id}.metainfo.xml DESTINATION share/metainfo)
install(FILES packaging/icon.png DESTINATION share/icons/hicolor/256x256/apps RENAME ${id}.png)
install(DIRECTORY packaging/notices DESTINATION share/doc/rune-tapper)
