# Runs one scenario script through the program and checks its exit code and, when
# given, that its output matches a regular expression. The script is copied into
# a fresh work folder first, so the dumps and screenshots it writes (relative to
# the script) land in the build tree, next to a fresh data folder.
#   cmake -DPROGRAM=... -DSCRIPT=... -DWORK_DIR=... -DEXPECTED_EXIT=0
#         [-DEXPECTED_OUTPUT=regex] [-DEMULATOR=qemu-aarch64] -P RunScenario.cmake
foreach(required PROGRAM SCRIPT WORK_DIR EXPECTED_EXIT)
  if(NOT DEFINED ${required})
    message(FATAL_ERROR "RunScenario.cmake needs -D${required}=...")
  endif()
endforeach()

file(REMOVE_RECURSE ${WORK_DIR})
file(MAKE_DIRECTORY ${WORK_DIR}/data)
get_filename_component(script_name ${SCRIPT} NAME)
file(COPY ${SCRIPT} DESTINATION ${WORK_DIR})

execute_process(
  COMMAND ${EMULATOR} ${PROGRAM} --headless --data-dir ${WORK_DIR}/data --script ${WORK_DIR}/${script_name}
  WORKING_DIRECTORY ${WORK_DIR}
  RESULT_VARIABLE exit_code
  OUTPUT_VARIABLE output
  ERROR_VARIABLE output)
message("${output}")

if(NOT "${exit_code}" STREQUAL "${EXPECTED_EXIT}")
  message(FATAL_ERROR "${script_name}: exit code ${exit_code}, expected ${EXPECTED_EXIT}")
endif()
if(DEFINED EXPECTED_OUTPUT AND NOT "${EXPECTED_OUTPUT}" STREQUAL "")
  if(NOT "${output}" MATCHES "${EXPECTED_OUTPUT}")
    message(FATAL_ERROR "${script_name}: the output does not match: ${EXPECTED_OUTPUT}")
  endif()
endif()
