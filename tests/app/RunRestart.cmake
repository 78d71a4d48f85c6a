# Two runs of skymerge on one save folder: the first script ends with a quit (MODE quit)
# or is killed with SIGKILL as soon as it has written ${STATE}.done (MODE kill); the
# second script starts on what was saved, and a third one (THIRD) on what the second saved.
#   -DSKYMERGE=... -DFIRST=script -DSECOND=script -DMODE=quit|kill -DWORK=folder
#   [-DEXPECT_FIRST=path=value;...] [-DEXPECT_SECOND=path=value;...]
#   [-DTHIRD=script [-DEXPECT_THIRD=path=value;...]]
# ${STATE} in a script is its state file; JSON paths as in RunScript.cmake.
file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK}/data)
set(common --headless --quiet --data-dir ${WORK}/data --clock 1767225600 --tz +08:00 --seed 7)

function(prepare script state out)
  file(READ ${script} text)
  string(REPLACE "\${STATE}" "${state}" text "${text}")
  file(WRITE ${out} "${text}")
endfunction()

include(${CMAKE_CURRENT_LIST_DIR}/StateChecks.cmake)

function(check state_file checks)
  file(READ ${state_file} state)
  # The list arrives with its separators escaped.
  string(REPLACE "\\;" ";" checks "${checks}")
  skymerge_check_state("${state}" "${checks}")
endfunction()

prepare(${FIRST} ${WORK}/first.json ${WORK}/first.txt)
if(MODE STREQUAL "kill")
  get_filename_component(here ${CMAKE_CURRENT_LIST_FILE} DIRECTORY)
  execute_process(
    COMMAND sh ${here}/KillWhenReady.sh ${WORK}/first.json.done ${SKYMERGE} ${common}
            --script ${WORK}/first.txt
    RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE err)
else()
  execute_process(COMMAND ${SKYMERGE} ${common} --script ${WORK}/first.txt
                  RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE err)
endif()
if(NOT status EQUAL 0)
  message(FATAL_ERROR "first run: status ${status}\n${out}${err}")
endif()
if(EXPECT_FIRST)
  check(${WORK}/first.json "${EXPECT_FIRST}")
endif()

prepare(${SECOND} ${WORK}/second.json ${WORK}/second.txt)
execute_process(COMMAND ${SKYMERGE} ${common} --script ${WORK}/second.txt
                RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "second run: status ${status}\n${out}${err}")
endif()
if(EXPECT_SECOND)
  check(${WORK}/second.json "${EXPECT_SECOND}")
endif()

if(THIRD)
  prepare(${THIRD} ${WORK}/third.json ${WORK}/third.txt)
  execute_process(COMMAND ${SKYMERGE} ${common} --script ${WORK}/third.txt
                  RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE err)
  if(NOT status EQUAL 0)
    message(FATAL_ERROR "third run: status ${status}\n${out}${err}")
  endif()
  if(EXPECT_THIRD)
    check(${WORK}/third.json "${EXPECT_THIRD}")
  endif()
endif()
