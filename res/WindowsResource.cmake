# The Windows program's icon, version record and application manifest, compiled into tovix.exe
# from a resource script that CMake writes from the project's version and description, and the
# installer's script, written the same way.

# The icon in the sizes Windows shows in lists, title bars and the task bar, and at 256 pixels,
# stored as PNG, for its large views.
find_program(ICOTOOL icotool REQUIRED)
set(icon_file ${CMAKE_CURRENT_BINARY_DIR}/tovix.ico)
set(icon_pictures)
foreach(size IN ITEMS 16 24 32 48)
    list(APPEND icon_pictures ${CMAKE_CURRENT_BINARY_DIR}/icons/${size}/${TOVIX_APP_ID}.png)
endforeach()
set(large_icon_picture ${CMAKE_CURRENT_BINARY_DIR}/icons/256/${TOVIX_APP_ID}.png)
add_custom_command(
    OUTPUT ${icon_file}
    COMMAND ${ICOTOOL} --create --output ${icon_file} ${icon_pictures}
            --raw=${large_icon_picture}
    DEPENDS ${icon_pictures} ${large_icon_picture}
    COMMENT "Making the Windows icon"
    VERBATIM)

set(TOVIX_ICON_FILE ${icon_file})
set(TOVIX_MANIFEST_FILE ${CMAKE_CURRENT_BINARY_DIR}/tovix.exe.manifest)
configure_file(tovix.exe.manifest.in ${TOVIX_MANIFEST_FILE} @ONLY)
configure_file(tovix.rc.in tovix.rc @ONLY)
set_source_files_properties(${CMAKE_CURRENT_BINARY_DIR}/tovix.rc PROPERTIES
    OBJECT_DEPENDS "${icon_file};${TOVIX_MANIFEST_FILE}")
# Linked into the program itself: a resource in a static library would not reach it.
add_library(program_resource OBJECT ${CMAKE_CURRENT_BINARY_DIR}/tovix.rc)

# makensis builds the installer from it once scripts/windows has made the deploy folder.
configure_file(tovix.nsi.in tovix.nsi @ONLY)

# The MSI package's source, which scripts/windows-build hands to wixl with the deploy folder's
# files.
configure_file(tovix.wxs.in tovix.wxs @ONLY)

# The winget manifest, which scripts/windows-build completes with the installer's checksum.
foreach(part Tovix.Tovix Tovix.Tovix.locale.en-US Tovix.Tovix.installer)
    configure_file(winget/${part}.yaml.in winget/${part}.yaml @ONLY)
endforeach()
