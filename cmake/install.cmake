# The programs look for the content relative to themselves, so the installed tree can lie anywhere, and be moved.

install(TARGETS vorthane vorthane-server RUNTIME DESTINATION bin)
install(DIRECTORY ${VORTHANE_ASSET_DIR}/ DESTINATION share/vorthane/assets)
install(FILES content/art/icon.svg DESTINATION share/icons/hicolor/scalable/apps RENAME vorthane.svg)
install(FILES README.md DESTINATION share/doc/vorthane)

# The desktop entry names the program by its full path, which is known only when installing.
install(CODE "
    cmake_path(ABSOLUTE_PATH CMAKE_INSTALL_PREFIX OUTPUT_VARIABLE prefix)
    configure_file(\"${PROJECT_SOURCE_DIR}/cmake/vorthane.desktop.in\" \"${PROJECT_BINARY_DIR}/vorthane.desktop\" @ONLY)")
install(FILES ${PROJECT_BINARY_DIR}/vorthane.desktop DESTINATION share/applications)
