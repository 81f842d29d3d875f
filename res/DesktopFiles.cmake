# The desktop's files for the program: its entry, AppStream metadata, icons and manual page.

# The metadata's screenshot and home page elements, present only when they have a web address.
if(TOVIX_SCREENSHOT_URL)
    string(CONCAT TOVIX_SCREENSHOTS
        "  <screenshots>\n"
        "    <screenshot type=\"default\">\n"
        "      <caption>A multiplication sum in play, after a wrong answer</caption>\n"
        "      <image>${TOVIX_SCREENSHOT_URL}</image>\n"
        "    </screenshot>\n"
        "  </screenshots>")
else()
    set(TOVIX_SCREENSHOTS "")
endif()
if(TOVIX_HOMEPAGE_URL)
    set(TOVIX_HOMEPAGE "  <url type=\"homepage\">${TOVIX_HOMEPAGE_URL}</url>")
else()
    set(TOVIX_HOMEPAGE "")
endif()

# What the desktop needs to list the program: its entry, its AppStream metadata and its icon in
# the hicolor theme, all named after the application id.
configure_file(${TOVIX_APP_ID}.desktop.in ${TOVIX_APP_ID}.desktop @ONLY)
configure_file(${TOVIX_APP_ID}.metainfo.xml.in ${TOVIX_APP_ID}.metainfo.xml @ONLY)
install(FILES ${CMAKE_CURRENT_BINARY_DIR}/${TOVIX_APP_ID}.desktop
        DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${CMAKE_CURRENT_BINARY_DIR}/${TOVIX_APP_ID}.metainfo.xml
        DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)

# The icon theme takes the drawing itself and the PNG renderings.
install(FILES tovix.svg DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps
        RENAME ${TOVIX_APP_ID}.svg)
foreach(size IN LISTS icon_sizes)
    install(FILES ${CMAKE_CURRENT_BINARY_DIR}/icons/${size}/${TOVIX_APP_ID}.png
            DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps)
endforeach()

# The manual page, among the user commands, beside the program in bin/.
configure_file(tovix.1.in tovix.1 @ONLY)
install(FILES ${CMAKE_CURRENT_BINARY_DIR}/tovix.1 DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
