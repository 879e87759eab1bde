# Installing the suite as a Linux desktop expects it, and packing it as a .deb.
#
# Every program reads its data from its own folder, so the programs and their data stay together
# in one folder, PREFIX/lib/tallowmere; PREFIX/bin holds symbolic links to the programs (the
# programs find their folder through /proc/self/exe, which resolves the links). Settings go
# where the user can write them (shell/ConfigLocation.h). Desktop entries, icons and the deck
# file type go under PREFIX/share.
#
#   cmake --install build --prefix PREFIX
#   cd build && cpack -G DEB
include(GNUInstallDirs)

set(TALLOWMERE_INSTALL_PKGDIR "lib/tallowmere"
    CACHE STRING "Folder, under the prefix, of the programs and their data")

set(INSTALL_PROGRAMS tmtool)
foreach(program tallowmere parlwick quorrel)
    if(TARGET ${program})
        list(APPEND INSTALL_PROGRAMS ${program})
    endif()
endforeach()
install(TARGETS ${INSTALL_PROGRAMS} RUNTIME DESTINATION ${TALLOWMERE_INSTALL_PKGDIR})

# The data the build places beside the programs: the catalogue it packs, the side files, the
# card pictures and the sample deck.
set(DATA_DIR ${CMAKE_SOURCE_DIR}/data)
install(FILES ${TALLOWMERE_BIN_DIR}/CardList.dat DESTINATION ${TALLOWMERE_INSTALL_PKGDIR})
foreach(name Collection.txt CardImages.txt)
    if(EXISTS ${DATA_DIR}/${name})
        install(FILES ${DATA_DIR}/${name} DESTINATION ${TALLOWMERE_INSTALL_PKGDIR})
    endif()
endforeach()
foreach(folder pictures decks)
    if(IS_DIRECTORY ${DATA_DIR}/${folder})
        install(DIRECTORY ${DATA_DIR}/${folder} DESTINATION ${TALLOWMERE_INSTALL_PKGDIR})
    endif()
endforeach()

# Relative links, so that a staged install (DESTDIR, the package) points where it lands.
file(RELATIVE_PATH PROGRAMS_FROM_BIN /root/${CMAKE_INSTALL_BINDIR}
     /root/${TALLOWMERE_INSTALL_PKGDIR})
set(LINKS_DIR ${CMAKE_BINARY_DIR}/install-links)
file(MAKE_DIRECTORY ${LINKS_DIR})
foreach(program ${INSTALL_PROGRAMS})
    file(CREATE_LINK ${PROGRAMS_FROM_BIN}/${program} ${LINKS_DIR}/${program} SYMBOLIC)
    install(FILES ${LINKS_DIR}/${program} DESTINATION ${CMAKE_INSTALL_BINDIR})
endforeach()

# Desktop entries and icons of the windowed programs, and the deck file type Tallowmere opens.
if(TALLOWMERE_GUI)
    set(PACKAGING_DIR ${CMAKE_SOURCE_DIR}/packaging)
    set(APP_ICONS_DIR ${CMAKE_SOURCE_DIR}/ui/common/pictures/apps)
    foreach(program tallowmere parlwick quorrel)
        install(FILES ${PACKAGING_DIR}/${program}.desktop
                DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
        install(FILES ${APP_ICONS_DIR}/${program}.svg
                DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)
    endforeach()
    install(FILES ${PACKAGING_DIR}/tallowmere-deck.xml
            DESTINATION ${CMAKE_INSTALL_DATADIR}/mime/packages)
    install(FILES ${APP_ICONS_DIR}/tallowmere.svg
            DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/mimetypes
            RENAME application-x-tallowmere-deck.svg)
endif()

# The pages on the files people write by hand, with their examples.
if(IS_DIRECTORY ${CMAKE_SOURCE_DIR}/docs)
    install(DIRECTORY ${CMAKE_SOURCE_DIR}/docs/ DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/tallowmere
            FILES_MATCHING PATTERN "*.md" PATTERN "examples/*")
endif()

# The Debian package: dependencies from the programs' libraries (the Qt plugins come with the
# libraries that need them); Qt's own translations and the fonts the printed sheet names are
# recommended.
set(CPACK_PACKAGE_NAME tallowmere)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_CONTACT "Tallowmere developers <tallowmere@example.org>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY
    "Deck editor and companions for the Lord of the Rings Trading Card Game")
set(CPACK_PACKAGE_DESCRIPTION
    "Tallowmere builds, checks, prints and exports tournament decks from a card catalogue with\n\
English and French texts. Parlwick shows each card's English and French texts side by side for\n\
translators; Quorrel writes one report of many deck files; tmtool does the same work on the\n\
command line.")
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "qt6-translations-l10n, fonts-liberation2")
set(CPACK_STRIP_FILES ON)
include(CPack)
