# What `cmake --install` puts where, and so what the packages hold.
#
# Linux: the programs (animal-check and animal-lint) in bin, the page in
# share/animal-check, their man pages, and the documentation folder described
# below.
# Windows: one flat folder a modder unpacks anywhere: the page and the
# programs (files are dropped onto the page or animal-check.exe), the README
# and licence as CR LF
# text files, so that every Windows editor shows them right, and the bundled
# example in examples.
include(GNUInstallDirs)

# The page (make web) is built by emscripten in a build of its own; a build
# that is told where it lies ships it beside the program. Without it the
# install holds the command line alone, so no build needs emscripten.
set(ANIMAL_CHECK_PAGE "" CACHE FILEPATH "The single-file page from make web, to install beside the program")
if(ANIMAL_CHECK_PAGE AND NOT EXISTS "${ANIMAL_CHECK_PAGE}")
  message(FATAL_ERROR "ANIMAL_CHECK_PAGE names ${ANIMAL_CHECK_PAGE}, which does not exist; run make web first")
endif()

if(WIN32)
  set(windows_texts "${CMAKE_CURRENT_BINARY_DIR}/windows-texts")
  configure_file("${PROJECT_SOURCE_DIR}/packaging/README-windows.txt"
                 "${windows_texts}/README.txt" @ONLY NEWLINE_STYLE CRLF)
  configure_file("${PROJECT_SOURCE_DIR}/LICENSE"
                 "${windows_texts}/LICENSE.txt" @ONLY NEWLINE_STYLE CRLF)

  install(TARGETS animal-check animal-lint RUNTIME DESTINATION .)
  install(FILES
            "${windows_texts}/README.txt"
            "${windows_texts}/LICENSE.txt"
          DESTINATION .)
  install(FILES examples/red_panda.uca examples/red_panda.txt DESTINATION examples)
  if(ANIMAL_CHECK_PAGE)
    install(FILES "${ANIMAL_CHECK_PAGE}" DESTINATION .)
  endif()
  return()
endif()

install(TARGETS animal-check animal-lint RUNTIME DESTINATION "${CMAKE_INSTALL_BINDIR}")
if(ANIMAL_CHECK_PAGE)
  install(FILES "${ANIMAL_CHECK_PAGE}" DESTINATION "${CMAKE_INSTALL_DATADIR}/animal-check")
endif()

# Man pages and changelogs are installed compressed, as Debian policy wants
# them and most distributions keep them; without gzip the plain files work
# just as well. Installs SOURCE as NAME(.gz) into DESTINATION.
find_program(ANIMAL_CHECK_GZIP gzip)
mark_as_advanced(ANIMAL_CHECK_GZIP)
function(animal_check_install_compressed source name destination)
  if(NOT ANIMAL_CHECK_GZIP)
    install(FILES "${source}" DESTINATION "${destination}" RENAME "${name}")
    return()
  endif()
  set(copy "${CMAKE_CURRENT_BINARY_DIR}/compressed/${name}")
  # -n leaves the file's name and time out, so the same text gives the same bytes.
  add_custom_command(
    OUTPUT "${copy}.gz"
    COMMAND "${CMAKE_COMMAND}" -E copy "${source}" "${copy}"
    COMMAND "${ANIMAL_CHECK_GZIP}" -9 -n -f "${copy}"
    DEPENDS "${source}"
    COMMENT "Compressing ${name}"
    VERBATIM)
  string(MAKE_C_IDENTIFIER "compress_${name}" target)
  add_custom_target("${target}" ALL DEPENDS "${copy}.gz")
  install(FILES "${copy}.gz" DESTINATION "${destination}")
endfunction()

foreach(program animal-check animal-lint)
  animal_check_install_compressed("${PROJECT_SOURCE_DIR}/packaging/${program}.1" ${program}.1
                                  "${CMAKE_INSTALL_MANDIR}/man1")
endforeach()

# The documentation folder: a README for someone who installed the program
# (the repository's README is for contributors), the licence, the program's
# changelog, the Debian package's own changelog and machine-readable
# copyright, and the bundled example that the man page runs; and what lintian
# is told about the package.
install(FILES packaging/README-linux.md DESTINATION "${CMAKE_INSTALL_DOCDIR}" RENAME README.md)
install(FILES LICENSE packaging/debian/copyright DESTINATION "${CMAKE_INSTALL_DOCDIR}")
animal_check_install_compressed("${PROJECT_SOURCE_DIR}/CHANGELOG.md" changelog "${CMAKE_INSTALL_DOCDIR}")
animal_check_install_compressed("${PROJECT_SOURCE_DIR}/packaging/debian/changelog" changelog.Debian
                                "${CMAKE_INSTALL_DOCDIR}")
install(FILES examples/red_panda.uca examples/red_panda.txt DESTINATION "${CMAKE_INSTALL_DOCDIR}/examples")
install(FILES packaging/debian/lintian-overrides DESTINATION "${CMAKE_INSTALL_DATAROOTDIR}/lintian/overrides"
        RENAME animal-check)
