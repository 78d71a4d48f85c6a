# Runs skymerge on a script and checks its exit status, its output and the state file.
#   -DSKYMERGE=... -DSCRIPT=... -DEXPECT_STATUS=N [-DEXPECT_OUTPUT=regex]
#   [-DSTATE=file -DEXPECT_STATE=regex] [-DEXPECT_JSON=path=value;...] [-DSTDIN=ON]
#   [-DLANGUAGE=en|cn|tc]
# JSON checks as in StateChecks.cmake. With STDIN the script goes in on standard input
# (`--script -`).
include(${CMAKE_CURRENT_LIST_DIR}/StateChecks.cmake)
set(script ${SCRIPT})
if(STATE)
  file(READ ${SCRIPT} text)
  string(REPLACE "\${STATE}" "${STATE}" text "${text}")
  set(script ${STATE}.script.txt)
  file(WRITE ${script} "${text}")
  file(REMOVE ${STATE})
endif()
set(input)
set(language)
if(LANGUAGE)
  set(language --lang ${LANGUAGE})
endif()
if(STDIN)
  set(input INPUT_FILE ${script})
  set(script -)
endif()
execute_process(
  COMMAND ${SKYMERGE} --headless --quiet --script ${script} --clock 1767225600 --tz +08:00
          --seed 7 ${language}
  ${input}
  RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(NOT status EQUAL EXPECT_STATUS)
  message(FATAL_ERROR "exit status ${status}, expected ${EXPECT_STATUS}\n${out}${err}")
endif()
if(EXPECT_OUTPUT AND NOT "${out}${err}" MATCHES "${EXPECT_OUTPUT}")
  message(FATAL_ERROR "output does not match '${EXPECT_OUTPUT}':\n${out}${err}")
endif()
if(STATE)
  file(READ ${STATE} state)
  if(EXPECT_STATE AND NOT state MATCHES "${EXPECT_STATE}")
    message(FATAL_ERROR "state does not match '${EXPECT_STATE}':\n${state}")
  endif()
  skymerge_check_state("${state}" "${EXPECT_JSON}")
endif()
