# The game looks for its data in ../share/brox/data from its own place, so any prefix will do.

install(TARGETS brox RUNTIME DESTINATION bin)
install(DIRECTORY "${BROX_DATA_DIR}" DESTINATION share/brox)
install(FILES "${BROX_DATA_DIR}/icon.png" DESTINATION share/icons/hicolor/256x256/apps RENAME brox.png)
install(FILES platform/desktop/brox.desktop DESTINATION share/applications)
