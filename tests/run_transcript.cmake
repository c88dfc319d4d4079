# Runs the program on a transcript's input and compares its standard output with the expected bytes.
# Called by CTest as:
#   cmake -DPROGRAM=... [-DEMULATOR=...] -DINPUT=NAME.in -DEXPECTED=NAME.out -DACTUAL=... -P this
# EMULATOR (wine, node with its runner) goes in front of a program built for another platform.
# The program must end with status 0. On a difference a diff of both outputs is shown with tabs,
# bells and line ends made visible (cat -A), since they are what transcripts are most often wrong in.
foreach(variable PROGRAM INPUT EXPECTED ACTUAL)
  if(NOT DEFINED ${variable})
    message(FATAL_ERROR "run_transcript.cmake needs -D${variable}=...")
  endif()
endforeach()

execute_process(COMMAND ${EMULATOR} "${PROGRAM}" INPUT_FILE "${INPUT}" OUTPUT_FILE "${ACTUAL}"
  RESULT_VARIABLE status)
file(READ "${EXPECTED}" expected HEX)
file(READ "${ACTUAL}" actual HEX)
if(expected STREQUAL actual AND status STREQUAL "0")
  return()
endif()

if(NOT status STREQUAL "0")
  message(SEND_ERROR "exit status ${status}, expected 0")
endif()
if(NOT expected STREQUAL actual)
  execute_process(COMMAND cat -A "${EXPECTED}" OUTPUT_FILE "${ACTUAL}.expected.visible")
  execute_process(COMMAND cat -A "${ACTUAL}" OUTPUT_FILE "${ACTUAL}.visible")
  execute_process(COMMAND diff -u --label expected --label actual
    "${ACTUAL}.expected.visible" "${ACTUAL}.visible" OUTPUT_VARIABLE difference)
  message(SEND_ERROR "output differs from ${EXPECTED}:\n${difference}")
endif()
