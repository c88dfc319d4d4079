# Installs into a fresh prefix and runs the installed program, not the one in the build tree, on a
# transcript. Called as: cmake -DBUILD_DIR=... -DPREFIX=... -DTRANSCRIPT=NAME (without .in/.out)
#   -DRUN_TRANSCRIPT=run_transcript.cmake -P this
file(REMOVE_RECURSE "${PREFIX}")
execute_process(COMMAND "${CMAKE_COMMAND}" --install "${BUILD_DIR}" --prefix "${PREFIX}"
  RESULT_VARIABLE status OUTPUT_QUIET)
if(NOT status STREQUAL "0")
  message(FATAL_ERROR "cmake --install failed with status ${status}")
endif()
foreach(installed bin/entfernungen share/man/man1/entfernungen.1)
  if(NOT EXISTS "${PREFIX}/${installed}")
    message(FATAL_ERROR "not installed: ${installed}")
  endif()
endforeach()
set(PROGRAM "${PREFIX}/bin/entfernungen")
set(INPUT "${TRANSCRIPT}.in")
set(EXPECTED "${TRANSCRIPT}.out")
set(ACTUAL "${PREFIX}/transcript.actual")
include("${RUN_TRANSCRIPT}")
