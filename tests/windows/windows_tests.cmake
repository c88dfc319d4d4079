# The tests of the Windows build, run under wine. Included from tests/CMakeLists.txt, so that the
# wine fixture below reaches every test of the build.
#
# wine's background processes inherit a run's standard error, which makes CTest wait for them after
# each test; a wine server started once, with every stream redirected, avoids that. The wine prefix
# (about 700 MB, made on the first run) lives in the build folder. A server of that prefix left
# behind by an interrupted run is ended first, so that every run starts from the same state.
# wine hands the program its arguments converted from the Unix locale's encoding: UTF-8 here.
set(wine_environment "WINEPREFIX=${PROJECT_BINARY_DIR}/wineprefix" "WINEDEBUG=-all"
  "LC_ALL=C.UTF-8")
add_test(NAME wine.start
  COMMAND sh -c "{ wineserver -k; wineserver -w; } </dev/null >/dev/null 2>&1; mkdir -p \"$WINEPREFIX\" && wineserver -p </dev/null >/dev/null 2>&1 && wine cmd /c exit </dev/null >/dev/null 2>&1")
set_tests_properties(wine.start PROPERTIES FIXTURES_SETUP wine ENVIRONMENT "${wine_environment}"
  TIMEOUT 300)
add_test(NAME wine.stop COMMAND sh -c "wineserver -k </dev/null >/dev/null 2>&1 || true")
set_tests_properties(wine.stop PROPERTIES FIXTURES_CLEANUP wine ENVIRONMENT "${wine_environment}")

# Output that cannot be written fails under wine as on Linux, with Linux's texts for a reader that
# went away and for a closed input.
foreach(case dev_full closed_pipe closed_pipe_text closed_input_text)
  add_test(NAME stream_errors.${case}
    COMMAND env EMULATOR=${emulator} bash ${PROJECT_SOURCE_DIR}/tests/stream_errors_test.sh
      $<TARGET_FILE:entfernungen> ${PROJECT_SOURCE_DIR}/tests/transcripts/start_and_end.out ${case})
  set_tests_properties(stream_errors.${case} PROPERTIES TIMEOUT 60)
endforeach()

# The .exe in a Windows console: wine makes one of the terminal that tmux gives it.
add_test(NAME windows_console
  COMMAND bash ${CMAKE_CURRENT_LIST_DIR}/console_test.sh $<TARGET_FILE:entfernungen>)
set_tests_properties(windows_console PROPERTIES TIMEOUT 120)

# Every test of the current directory but the fixture's own runs with the wine server up; each
# directory with tests calls this at its end.
function(require_wine)
  get_property(names DIRECTORY PROPERTY TESTS)
  list(REMOVE_ITEM names wine.start wine.stop)
  set_tests_properties(${names} PROPERTIES
    FIXTURES_REQUIRED wine ENVIRONMENT "${wine_environment}")
endfunction()
