# Renders the screenshot tour headless and checks that every picture each language's
# script names was written and is not empty.
#   cmake -DPROGRAM=... -DTOUR_DIR=... -P RunTour.cmake
foreach(required PROGRAM TOUR_DIR)
  if(NOT DEFINED ${required})
    message(FATAL_ERROR "RunTour.cmake needs -D${required}=...")
  endif()
endforeach()

file(REMOVE_RECURSE ${TOUR_DIR})
execute_process(
  COMMAND ${PROGRAM} --tour ${TOUR_DIR}
  RESULT_VARIABLE exit_code
  OUTPUT_VARIABLE output
  ERROR_VARIABLE output)
message("${output}")
if(NOT "${exit_code}" STREQUAL "0")
  message(FATAL_ERROR "the tour exited with ${exit_code}")
endif()

set(pictures 0)
foreach(language chinese english arabic portuguese indonesian)
  set(script ${TOUR_DIR}/${language}/tour.json)
  if(NOT EXISTS ${script})
    message(FATAL_ERROR "no tour script for ${language}")
  endif()
  file(READ ${script} text)
  string(JSON steps LENGTH "${text}" steps)
  math(EXPR last "${steps} - 1")
  foreach(i RANGE ${last})
    string(JSON picture ERROR_VARIABLE none GET "${text}" steps ${i} screenshot)
    if(none)
      continue()
    endif()
    if(NOT EXISTS ${picture})
      message(FATAL_ERROR "${language}: ${picture} was not written")
    endif()
    file(SIZE ${picture} size)
    if(size EQUAL 0)
      message(FATAL_ERROR "${language}: ${picture} is empty")
    endif()
    math(EXPR pictures "${pictures} + 1")
  endforeach()
endforeach()
message("the tour wrote ${pictures} pictures")
