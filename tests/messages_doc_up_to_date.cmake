# Fails when docs/messages.md is not what the finding catalogue makes of it.
# Variables: GENERATOR (the messages_doc program), DOC (docs/messages.md),
# WORK_DIR (where the fresh copy goes).
file(MAKE_DIRECTORY "${WORK_DIR}")
set(fresh "${WORK_DIR}/messages.md")
execute_process(COMMAND "${GENERATOR}" OUTPUT_FILE "${fresh}" RESULT_VARIABLE status)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "${GENERATOR} failed (${status})")
endif()
execute_process(COMMAND "${CMAKE_COMMAND}" -E compare_files "${DOC}" "${fresh}" RESULT_VARIABLE differs)
if(differs)
  execute_process(COMMAND diff -u "${DOC}" "${fresh}")
  message(FATAL_ERROR "docs/messages.md is out of date with the finding catalogue; regenerate it with\n"
                      "  ${GENERATOR} > ${DOC}\n"
                      "(from the top of the tree, after a debug build: build/debug/tests/messages_doc > docs/messages.md)")
endif()
