# Runs the checker on a broken layout: it must exit with 1 (not crash, not a
# usage error) and print every line of the expectation file.
execute_process(COMMAND ${CHECKER} ${LAYOUT} --profile ${PROFILE} --assets ${ASSETS}
  RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(NOT rc EQUAL 1)
  message(FATAL_ERROR "layoutcheck exited with '${rc}', expected 1\n${out}${err}")
endif()
file(STRINGS ${EXPECTED} lines)
foreach(line IN LISTS lines)
  string(FIND "${out}" "${line}" at)
  if(at EQUAL -1)
    message(FATAL_ERROR "missing line: ${line}\noutput was:\n${out}")
  endif()
endforeach()
