# Plays a script in a fresh data folder and sends skymerge SIGNAL (TERM, INT or HUP) once the
# script has written its state file; the run must save and end as a `quit` does. A second
# run on the same folder then writes the state that was saved.
#   -DSKYMERGE=... -DSCRIPT=... -DSIGNAL=TERM|INT|HUP -DWORK=folder [-DEXPECT_JSON=path=value;...]
include(${CMAKE_CURRENT_LIST_DIR}/StateChecks.cmake)
file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK}/data)
set(mark ${WORK}/mark.json)
file(READ ${SCRIPT} text)
string(REPLACE "\${STATE}" "${mark}" text "${text}")
file(WRITE ${WORK}/script.txt "${text}")

execute_process(
  COMMAND sh ${CMAKE_CURRENT_LIST_DIR}/signal_run.sh ${SIGNAL} ${mark}
          ${SKYMERGE} --headless --quiet --script ${WORK}/script.txt --data-dir ${WORK}/data
          --clock 1767225600 --tz +08:00 --seed 7
  RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "exit status ${status} after SIG${SIGNAL}, expected 0\n${out}${err}")
endif()
if(NOT "${out}${err}" MATCHES "stopped by a signal; saved")
  message(FATAL_ERROR "no word of the signal:\n${out}${err}")
endif()

# A day later, on what the first run saved.
execute_process(
  COMMAND ${SKYMERGE} --headless --quiet --frames 1 --data-dir ${WORK}/data
          --clock 1767312000 --tz +08:00 --seed 7 --state-out ${WORK}/after.json
  RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "second run: exit status ${status}\n${out}${err}")
endif()
file(READ ${WORK}/after.json state)
skymerge_check_state("${state}" "${EXPECT_JSON}")
