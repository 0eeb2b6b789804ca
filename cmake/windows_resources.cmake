# The manifest and version resource of the Windows programs (Windows builds
# only). The version comes from project(), the copyright from LICENSE, so
# neither is written twice.
enable_language(RC)

file(STRINGS "${PROJECT_SOURCE_DIR}/LICENSE" ANIMAL_CHECK_COPYRIGHT REGEX "^Copyright " LIMIT_COUNT 1)
if(NOT ANIMAL_CHECK_COPYRIGHT MATCHES "^Copyright \\(c\\) [0-9-]+ (.+)$")
  message(FATAL_ERROR "LICENSE has no line 'Copyright (c) YEAR HOLDER'")
endif()
set(ANIMAL_CHECK_COPYRIGHT_HOLDER "${CMAKE_MATCH_1}")
set(ANIMAL_CHECK_MANIFEST "${PROJECT_SOURCE_DIR}/packaging/windows/program.exe.manifest")

# Gives program (a target, named as its .exe) the manifest and a version
# resource whose FileDescription is description.
function(animal_check_windows_resources program description)
  set(ANIMAL_CHECK_PROGRAM "${program}")
  set(ANIMAL_CHECK_PROGRAM_DESCRIPTION "${description}")
  set(resource_script "${CMAKE_CURRENT_BINARY_DIR}/${program}.rc")
  configure_file("${PROJECT_SOURCE_DIR}/packaging/windows/program.rc.in" "${resource_script}" @ONLY)
  target_sources("${program}" PRIVATE "${resource_script}")
  # windres reads the manifest itself; without this a changed manifest would
  # not rebuild the resources.
  set_source_files_properties("${resource_script}" PROPERTIES OBJECT_DEPENDS "${ANIMAL_CHECK_MANIFEST}")
endfunction()

animal_check_windows_resources(animal-check "${PROJECT_DESCRIPTION}")
animal_check_windows_resources(animal-lint "Checks packs of Wildhold animal files for editors, scripts and CI")
