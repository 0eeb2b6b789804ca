# Packages made with CPack from the install rules of install.cmake:
# a .deb and a .tar.gz from a Linux build, a .zip from the Windows build.
# packaging/make_packages.sh makes all three.

set(ANIMAL_CHECK_MAINTAINER "The animal-check developers <animal-check@example.org>"
    CACHE STRING "Maintainer named in the packages")

# A man page carries the version in its footer; a release must not ship a
# page that names another one.
foreach(program animal-check animal-lint)
  file(STRINGS "${PROJECT_SOURCE_DIR}/packaging/${program}.1" man_title REGEX "^\\.TH ")
  if(NOT man_title MATCHES "\"animal-check ${PROJECT_VERSION}\"")
    message(WARNING "packaging/${program}.1 does not name version ${PROJECT_VERSION} in its .TH line")
  endif()
endforeach()

set(CPACK_PACKAGE_NAME "${PROJECT_NAME}")
set(CPACK_PACKAGE_VERSION "${PROJECT_VERSION}")
set(CPACK_PACKAGE_VENDOR "The animal-check developers")
set(CPACK_PACKAGE_CONTACT "${ANIMAL_CHECK_MAINTAINER}")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "${PROJECT_DESCRIPTION}")
set(CPACK_PACKAGE_DESCRIPTION
    "animal-check reads one animal configuration file (uca or ai) for the game\n"
    "Wildhold and prints its errors and warnings: missing or out-of-range\n"
    "settings, missing sections, inconsistent settings and badly written pair\n"
    "lines. It then sums up what the animal needs in an exhibit: terrain,\n"
    "foliage, rocks, elevation, shelter and other items, and shows the first\n"
    "line of an optional description file.\n"
    "\n"
    "animal-lint checks a whole pack of animal files at once for editors,\n"
    "scripts and CI: each finding with its line, in the form compilers print,\n"
    "in JSON or in SARIF, with an exit status that says whether any was found.")
string(JOIN "" CPACK_PACKAGE_DESCRIPTION ${CPACK_PACKAGE_DESCRIPTION})
set(CPACK_RESOURCE_FILE_LICENSE "${PROJECT_SOURCE_DIR}/LICENSE")
set(CPACK_PACKAGE_DIRECTORY "${CMAKE_CURRENT_BINARY_DIR}/packages")
# Unpacking an archive gives one folder named after the package, not loose files.
set(CPACK_INCLUDE_TOPLEVEL_DIRECTORY ON)

if(WIN32)
  set(CPACK_GENERATOR ZIP)
  set(CPACK_SYSTEM_NAME "windows-${CMAKE_SYSTEM_PROCESSOR}")
  # The .exe is stripped when it is linked and must reach the zip exactly as
  # the Wine tests ran it.
  set(CPACK_STRIP_FILES OFF)
else()
  set(CPACK_GENERATOR "DEB;TGZ")
  string(TOLOWER "${CMAKE_SYSTEM_NAME}-${CMAKE_SYSTEM_PROCESSOR}" CPACK_SYSTEM_NAME)
  set(CPACK_STRIP_FILES ON)

  set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
  # The first packaging of each version: 1.1.0-1. A Debian revision makes it a
  # non-native package, whose own changelog is changelog.Debian.gz beside the
  # program's changelog.gz; its top entry must name this very version.
  set(CPACK_DEBIAN_PACKAGE_RELEASE 1)
  set(debian_version "${PROJECT_VERSION}-${CPACK_DEBIAN_PACKAGE_RELEASE}")
  file(STRINGS "${PROJECT_SOURCE_DIR}/packaging/debian/changelog" debian_top LIMIT_COUNT 1)
  if(NOT debian_top MATCHES "^animal-check \\(${debian_version}\\) ")
    message(WARNING "packaging/debian/changelog does not begin with an entry for ${debian_version}")
  endif()
  set(CPACK_DEBIAN_PACKAGE_MAINTAINER "${ANIMAL_CHECK_MAINTAINER}")
  set(CPACK_DEBIAN_PACKAGE_SECTION utils)
  set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
  # The dependencies on the C and C++ runtime are read from the binary when
  # dpkg-shlibdeps is there (package dpkg-dev), and named by hand otherwise.
  find_program(ANIMAL_CHECK_DPKG_SHLIBDEPS dpkg-shlibdeps)
  mark_as_advanced(ANIMAL_CHECK_DPKG_SHLIBDEPS)
  if(ANIMAL_CHECK_DPKG_SHLIBDEPS)
    set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
  else()
    set(CPACK_DEBIAN_PACKAGE_DEPENDS "libc6, libgcc-s1, libstdc++6")
  endif()
endif()

include(CPack)
