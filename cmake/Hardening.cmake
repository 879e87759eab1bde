# The hardening a Debian package is built with (fortified functions, stack protector, read-only
# relocations bound at start, position-independent executables), taken from dpkg-buildflags so
# that the flags are those of the system the package is made for. Applied to the whole build:
# a package is made from the very build its tests ran on, with no second build.
option(TALLOWMERE_HARDENING "Build with the hardening flags of dpkg-buildflags" OFF)
if(NOT TALLOWMERE_HARDENING)
    return()
endif()

find_program(DPKG_BUILDFLAGS dpkg-buildflags REQUIRED)
function(tallowmere_buildflags name result)
    execute_process(
        COMMAND ${CMAKE_COMMAND} -E env DEB_BUILD_MAINT_OPTIONS=hardening=+all
                ${DPKG_BUILDFLAGS} --get ${name}
        OUTPUT_VARIABLE flags OUTPUT_STRIP_TRAILING_WHITESPACE COMMAND_ERROR_IS_FATAL ANY)
    set(${result} "${flags}" PARENT_SCOPE)
endfunction()

tallowmere_buildflags(CPPFLAGS HARDENING_CPPFLAGS)
tallowmere_buildflags(CXXFLAGS HARDENING_CXXFLAGS)
tallowmere_buildflags(LDFLAGS HARDENING_LDFLAGS)
string(APPEND CMAKE_CXX_FLAGS " ${HARDENING_CPPFLAGS} ${HARDENING_CXXFLAGS}")
string(APPEND CMAKE_C_FLAGS " ${HARDENING_CPPFLAGS} ${HARDENING_CXXFLAGS}")
string(APPEND CMAKE_EXE_LINKER_FLAGS " ${HARDENING_LDFLAGS}")
string(APPEND CMAKE_SHARED_LINKER_FLAGS " ${HARDENING_LDFLAGS}")
set(CMAKE_POSITION_INDEPENDENT_CODE ON)
include(CheckPIESupported)
check_pie_supported()
message(STATUS "Hardening: ${HARDENING_CPPFLAGS} ${HARDENING_CXXFLAGS} ${HARDENING_LDFLAGS}")
