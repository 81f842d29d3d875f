# The Debian package: `cpack -G DEB` in the build tree packs what the install rules put under
# /usr. The libraries the program links come from dpkg-shlibdeps; what it loads at run time
# without linking is named here: the fonts its window is laid out for, and Qt's platform plugins.
set(TOVIX_MAINTAINER "Tovix maintainers <maintainers@tovix.org>"
    CACHE STRING "Maintainer named in the Debian package")

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME tovix)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY ${PROJECT_DESCRIPTION})
string(JOIN "\n" CPACK_PACKAGE_DESCRIPTION
    "Tovix drills a young child in mental arithmetic. One window sets one sum at a"
    "time (addition, subtraction, multiplication or exact division) with numbers up"
    "to a limit chosen in the window, keeps score of the sums solved unaided, offers"
    "a Cheat button after a wrong answer and can play a short sound for a right"
    "answer, a wrong one and a cheat.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER ${TOVIX_MAINTAINER})
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-liberation, qt6-qpa-plugins")
# Qt's own translations, for the dialog buttons in the child's language.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "qt6-translations-l10n")

include(CPack)
