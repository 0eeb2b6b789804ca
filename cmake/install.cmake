# What `cmake --install` puts where, and so what the packages hold.
#
# Linux: the program in bin, its man page, and the README, licence and
# changelog in the documentation folder.
# Windows: one flat folder a modder unpacks anywhere: the program (files are
# dropped onto it), and the README and licence as CR LF text files, so that
# every Windows editor shows them right.
include(GNUInstallDirs)

if(WIN32)
  set(windows_texts "${CMAKE_CURRENT_BINARY_DIR}/windows-texts")
  configure_file("${PROJECT_SOURCE_DIR}/packaging/README-windows.txt"
                 "${windows_texts}/README.txt" @ONLY NEWLINE_STYLE CRLF)
  configure_file("${PROJECT_SOURCE_DIR}/LICENSE"
                 "${windows_texts}/LICENSE.txt" @ONLY NEWLINE_STYLE CRLF)

  install(TARGETS animal-check RUNTIME DESTINATION .)
  install(FILES
            "${windows_texts}/README.txt"
            "${windows_texts}/LICENSE.txt"
          DESTINATION .)
  return()
endif()

install(TARGETS animal-check RUNTIME DESTINATION "${CMAKE_INSTALL_BINDIR}")

# Man pages are installed compressed, as Debian and most distributions keep
# them; without gzip the plain page works just as well.
set(man_page "${PROJECT_SOURCE_DIR}/packaging/animal-check.1")
find_program(ANIMAL_CHECK_GZIP gzip)
mark_as_advanced(ANIMAL_CHECK_GZIP)
if(ANIMAL_CHECK_GZIP)
  set(man_page_copy "${CMAKE_CURRENT_BINARY_DIR}/man/animal-check.1")
  # -n leaves the file's name and time out, so the same page gives the same bytes.
  add_custom_command(
    OUTPUT "${man_page_copy}.gz"
    COMMAND "${CMAKE_COMMAND}" -E copy "${man_page}" "${man_page_copy}"
    COMMAND "${ANIMAL_CHECK_GZIP}" -9 -n -f "${man_page_copy}"
    DEPENDS "${man_page}"
    COMMENT "Compressing the man page"
    VERBATIM)
  add_custom_target(animal-check-man-page ALL DEPENDS "${man_page_copy}.gz")
  install(FILES "${man_page_copy}.gz" DESTINATION "${CMAKE_INSTALL_MANDIR}/man1")
else()
  install(FILES "${man_page}" DESTINATION "${CMAKE_INSTALL_MANDIR}/man1")
endif()

install(FILES LICENSE CHANGELOG.md DESTINATION "${CMAKE_INSTALL_DOCDIR}")
install(FILES README.md DESTINATION "${CMAKE_INSTALL_DOCDIR}" OPTIONAL)
