# The command line of the built program, case by case: arguments, the expected standard output and
# standard error, and the exit status. Standard input is empty, so a dialogue ends at once.
# Called by CTest as:
#   cmake -DPROGRAM=... [-DEMULATOR=...] -DVERSION=... -DWORK=DIR -DCASES=DIR -P this
file(MAKE_DIRECTORY "${WORK}")
configure_file("${CASES}/version.out.in" "${WORK}/version.out" @ONLY)
file(READ "${CASES}/help.out" help)
file(READ "${WORK}/version.out" version)
file(READ "${CASES}/../transcripts/start_and_end.out" start_screen)
set(dialogue "${start_screen}\n")  # the final newline at the end of the input

set(failures 0)
# check(NAME STATUS STDOUT STDERR ARGS...): runs the program with ARGS and compares.
function(check name expected_status expected_out expected_err)
  execute_process(COMMAND ${EMULATOR} "${PROGRAM}" ${ARGN}
    INPUT_FILE /dev/null OUTPUT_FILE "${WORK}/${name}.out" ERROR_FILE "${WORK}/${name}.err"
    RESULT_VARIABLE status)
  file(READ "${WORK}/${name}.out" out)
  file(READ "${WORK}/${name}.err" err)
  if(NOT status STREQUAL expected_status OR NOT out STREQUAL expected_out
      OR NOT err STREQUAL expected_err)
    message(SEND_ERROR "${name} (${ARGN}): status ${status}, expected ${expected_status}\n"
      "standard output:\n${out}\nexpected:\n${expected_out}\n"
      "standard error:\n${err}\nexpected:\n${expected_err}")
  endif()
endfunction()

function(bad_argument_text argument result)
  set(ARGUMENT "${argument}")
  configure_file("${CASES}/bad_argument.err.in" "${WORK}/bad_argument.err" @ONLY)
  file(READ "${WORK}/bad_argument.err" text)
  set(${result} "${text}" PARENT_SCOPE)
endfunction()

check(help 0 "${help}" "" --help)
check(help_ignores_the_rest 0 "${help}" "" --help --version x)
check(version 0 "${version}" "" --version)
check(version_ignores_the_rest 0 "${version}" "" --version --help)
check(no_arguments 0 "${dialogue}" "")
check(double_dash_alone 0 "${dialogue}" "" --)
foreach(argument -q --hilfe --vers -h -help x --=)
  bad_argument_text("${argument}" expected_err)
  string(MAKE_C_IDENTIFIER "unknown${argument}" name)
  check(${name} 2 "" "${expected_err}" ${argument})
endforeach()
bad_argument_text("--help" expected_err)
check(operand_after_double_dash 2 "" "${expected_err}" -- --help)

# Standard output that cannot be written: the usual message and status 1.
execute_process(COMMAND ${EMULATOR} "${PROGRAM}" --help
  INPUT_FILE /dev/null OUTPUT_FILE /dev/full ERROR_VARIABLE err RESULT_VARIABLE status)
if(NOT status STREQUAL "1" OR NOT err MATCHES "^entfernungen: Fehler beim Schreiben der Ausgabe: [^\n]+\n$")
  message(SEND_ERROR "--help >/dev/full: status ${status}, standard error:\n${err}")
endif()
