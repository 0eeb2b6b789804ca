# Runs one golden case and compares its output byte for byte.
# Variables: CHECKER (command, may be a list such as a wrapper and the
# program), CASE_DIR, CASE, WORK_DIR.
set(args "${CASE}.uca")
if(EXISTS "${CASE_DIR}/${CASE}.desc")
  list(APPEND args "${CASE}.desc")
elseif(EXISTS "${CASE_DIR}/${CASE}.txt")
  list(APPEND args "${CASE}.txt")
endif()
set(expected_status 0)
if(EXISTS "${CASE_DIR}/${CASE}.status")
  file(STRINGS "${CASE_DIR}/${CASE}.status" expected_status LIMIT_COUNT 1)
endif()

file(MAKE_DIRECTORY "${WORK_DIR}")
set(actual "${WORK_DIR}/${CASE}.actual")
execute_process(
  COMMAND ${CHECKER} ${args}
  WORKING_DIRECTORY "${CASE_DIR}"
  OUTPUT_FILE "${actual}"
  RESULT_VARIABLE status)

execute_process(
  COMMAND "${CMAKE_COMMAND}" -E compare_files "${CASE_DIR}/${CASE}.expected" "${actual}"
  RESULT_VARIABLE differs)
if(differs)
  execute_process(COMMAND diff -a "${CASE_DIR}/${CASE}.expected" "${actual}")
  message(FATAL_ERROR "${CASE}: output differs from ${CASE}.expected (actual output in ${actual})")
endif()
if(NOT status STREQUAL expected_status)
  message(FATAL_ERROR "${CASE}: exit status ${status}, expected ${expected_status}")
endif()
