# Installing the suite as a Linux desktop expects it, and packing it as a .deb.
#
# Every program finds its data through its own folder, so the programs and the data they come
# with stay together in one folder, PREFIX/lib/tallowmere (or an absolute folder of the
# packager's choice); PREFIX/bin holds symbolic links to the programs (the programs find their
# folder through /proc/self/exe, which resolves the links). A marker file beside the programs
# tells them they are installed: settings go to each user's configuration folder and a user's
# own card data is read first from their data folder (shell/ConfigLocation.h,
# shell/DataLocation.h). Desktop entries, icons, the deck file type, the AppStream metadata,
# the manual pages and the licence go under PREFIX/share.
#
#   cmake --install build --prefix PREFIX
#   cd build && cpack -G DEB
include(GNUInstallDirs)

set(TALLOWMERE_INSTALL_PKGDIR "lib/tallowmere"
    CACHE STRING "Folder of the programs and their data: under the prefix, or absolute")
set(TALLOWMERE_MAINTAINER "Tallowmere developers <tallowmere@example.org>"
    CACHE STRING "The package's maintainer, as Name <address>")

set(INSTALL_PROGRAMS tmtool)
foreach(program tallowmere parlwick quorrel)
    if(TARGET ${program})
        list(APPEND INSTALL_PROGRAMS ${program})
    endif()
endforeach()
install(TARGETS ${INSTALL_PROGRAMS} RUNTIME DESTINATION ${TALLOWMERE_INSTALL_PKGDIR})

# The marker that makes the copy an installed one; the build's own bin/ stays a portable copy.
set(INSTALLED_MARKER ${CMAKE_BINARY_DIR}/installed-copy)
file(WRITE ${INSTALLED_MARKER}
     "This copy of Tallowmere is installed: each user's settings are kept in\n"
     "$XDG_CONFIG_HOME/tallowmere/ and their own card data is read first from\n"
     "$XDG_DATA_HOME/tallowmere/.\n")
install(FILES ${INSTALLED_MARKER} DESTINATION ${TALLOWMERE_INSTALL_PKGDIR})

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

# Links relative to the prefix's bin/, so that a staged install (DESTDIR, the package) points
# where it lands; a folder given absolute lies outside the prefix, and is linked to as it is.
if(IS_ABSOLUTE "${TALLOWMERE_INSTALL_PKGDIR}")
    set(PROGRAMS_FROM_BIN ${TALLOWMERE_INSTALL_PKGDIR})
else()
    file(RELATIVE_PATH PROGRAMS_FROM_BIN /root/${CMAKE_INSTALL_BINDIR}
         /root/${TALLOWMERE_INSTALL_PKGDIR})
endif()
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

# The entries software centres list, one a program.
if(TALLOWMERE_GUI)
    foreach(program tallowmere parlwick quorrel)
        install(FILES ${PACKAGING_DIR}/${program}.metainfo.xml
                DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo
                RENAME org.tallowmere.${program}.metainfo.xml)
    endforeach()
endif()

# The pages on the files people write by hand, with their examples; the licence in the
# machine-readable form packages use, and the changelog.
set(DOC_DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/tallowmere)
if(IS_DIRECTORY ${CMAKE_SOURCE_DIR}/docs)
    install(DIRECTORY ${CMAKE_SOURCE_DIR}/docs/ DESTINATION ${DOC_DESTINATION}
            FILES_MATCHING PATTERN "*.md" PATTERN "examples/*")
endif()
install(FILES ${CMAKE_SOURCE_DIR}/packaging/copyright DESTINATION ${DOC_DESTINATION})

# Manual pages and the changelog, compressed as Debian wants them (gzip -9n: the same bytes at
# every build). tmtool's page is written from its own help, so it names every command.
find_program(GZIP gzip REQUIRED)
set(MAN_BUILD_DIR ${CMAKE_BINARY_DIR}/man)
file(MAKE_DIRECTORY ${MAN_BUILD_DIR})
set(TALLOWMERE_TOOL_MANPAGE ${MAN_BUILD_DIR}/tmtool.1)
add_custom_command(
    OUTPUT ${TALLOWMERE_TOOL_MANPAGE}
    COMMAND ${CMAKE_COMMAND} -DTOOL=$<TARGET_FILE:tmtool> -DOUTPUT=${TALLOWMERE_TOOL_MANPAGE}
            -DVERSION=${PROJECT_VERSION} -P ${CMAKE_SOURCE_DIR}/cmake/ToolManPage.cmake
    DEPENDS tmtool ${CMAKE_SOURCE_DIR}/cmake/ToolManPage.cmake
    COMMENT "tmtool's manual page from its help")
set(MAN_PAGES ${TALLOWMERE_TOOL_MANPAGE})
if(TALLOWMERE_GUI)
    foreach(program tallowmere parlwick quorrel)
        list(APPEND MAN_PAGES ${PACKAGING_DIR}/man/${program}.1)
    endforeach()
endif()
configure_file(${CMAKE_SOURCE_DIR}/packaging/changelog.in ${CMAKE_BINARY_DIR}/changelog @ONLY)
set(COMPRESSED_FILES)
foreach(source ${MAN_PAGES} ${CMAKE_BINARY_DIR}/changelog)
    get_filename_component(name ${source} NAME)
    set(compressed ${MAN_BUILD_DIR}/${name}.gz)
    add_custom_command(OUTPUT ${compressed}
                       COMMAND ${GZIP} -9n -c ${source} > ${compressed}
                       DEPENDS ${source})
    list(APPEND COMPRESSED_FILES ${compressed})
    if(name STREQUAL "changelog")
        install(FILES ${compressed} DESTINATION ${DOC_DESTINATION})
    else()
        install(FILES ${compressed} DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
    endif()
endforeach()
add_custom_target(manpages ALL DEPENDS ${COMPRESSED_FILES})

# The Debian package: dependencies from the programs' libraries (the Qt plugins come with the
# libraries that need them); Qt's own translations and the fonts the printed sheet names are
# recommended.
set(CPACK_PACKAGE_NAME tallowmere)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_CONTACT "${TALLOWMERE_MAINTAINER}")
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "${TALLOWMERE_MAINTAINER}")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY
    "Deck editor and companions for the Lord of the Rings Trading Card Game")
# Each line of the long description under 80 characters, as Debian asks.
set(CPACK_PACKAGE_DESCRIPTION
    "Tallowmere builds, checks, prints and exports tournament decks from a card\n\
catalogue with English and French texts. Parlwick shows each card's English and\n\
French texts side by side for translators; Quorrel writes one report of many\n\
deck files; tmtool does the same work on the command line.")
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION utils)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "qt6-translations-l10n, fonts-liberation2")
set(CPACK_STRIP_FILES ON)
include(CPack)
