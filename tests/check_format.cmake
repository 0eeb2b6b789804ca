# Fails when a C++ source of the project differs from what clang-format makes
# of it under the project's .clang-format. Run by ctest as format.clean:
#   cmake -DCLANG_FORMAT=clang-format-14 -DROOT=. -P tests/check_format.cmake
# Reformat with: clang-format-14 -i FILE...
file(GLOB_RECURSE sources RELATIVE "${ROOT}"
  "${ROOT}/src/*.cpp" "${ROOT}/src/*.h" "${ROOT}/cli/*.cpp" "${ROOT}/cli/*.h" "${ROOT}/lint/*.cpp" "${ROOT}/lint/*.h"
  "${ROOT}/web/*.cpp" "${ROOT}/web/*.h" "${ROOT}/fuzz/*.cpp" "${ROOT}/fuzz/*.h" "${ROOT}/bench/*.cpp"
  "${ROOT}/bench/*.c" "${ROOT}/tests/*.cpp" "${ROOT}/tests/*.h" "${ROOT}/tests/*.c" "${ROOT}/tools/*.cpp")
list(FILTER sources EXCLUDE REGEX "node_modules|^build/")
execute_process(COMMAND "${CLANG_FORMAT}" --dry-run --Werror ${sources}
  WORKING_DIRECTORY "${ROOT}" RESULT_VARIABLE result ERROR_VARIABLE errors)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "These sources are not formatted as .clang-format says; reformat them with "
                      "clang-format-14 -i:\n${errors}")
endif()
