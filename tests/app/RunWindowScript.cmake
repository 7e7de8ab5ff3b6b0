# Runs a scenario script in the real windowed program (no --headless) on a fresh
# data folder and checks that it passed and wrote its screenshot.
#   cmake -DPROGRAM=... -DSCRIPT=... -DWORK_DIR=... -DSCREENSHOT=name.png -P RunWindowScript.cmake
file(REMOVE_RECURSE ${WORK_DIR})
file(MAKE_DIRECTORY ${WORK_DIR}/data)
get_filename_component(script_name ${SCRIPT} NAME)
file(COPY ${SCRIPT} DESTINATION ${WORK_DIR})
execute_process(
  COMMAND ${PROGRAM} --data-dir ${WORK_DIR}/data --script ${WORK_DIR}/${script_name}
  WORKING_DIRECTORY ${WORK_DIR}
  RESULT_VARIABLE exit_code
  OUTPUT_VARIABLE output
  ERROR_VARIABLE output)
message("${output}")
if(NOT "${exit_code}" STREQUAL "0")
  message(FATAL_ERROR "${script_name}: exit code ${exit_code}, expected 0")
endif()
file(SIZE ${WORK_DIR}/${SCREENSHOT} size)
if(size LESS 1000)
  message(FATAL_ERROR "${script_name}: the screenshot ${SCREENSHOT} is missing or empty")
endif()
