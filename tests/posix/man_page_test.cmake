# The man page renders without a single warning. groff exits 0 even when it warns, so any text on
# standard error is the failure. Called as: cmake -DMAN_PAGE=... -P this
find_program(GROFF groff REQUIRED)
execute_process(COMMAND "${GROFF}" -ww -man -z "${MAN_PAGE}"
  RESULT_VARIABLE status ERROR_VARIABLE warnings)
if(NOT status STREQUAL "0" OR NOT warnings STREQUAL "")
  message(FATAL_ERROR "groff status ${status}, warnings:\n${warnings}")
endif()
