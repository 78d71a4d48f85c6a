# One action killed at each of its commits: the first script is run again and again on a
# fresh save folder, killed (SIGKILL, injected by strace) at its 1st, 2nd, ... fdatasync,
# until a run gets past ${STATE}.to. Each kill that falls between ${STATE}.from and
# ${STATE}.to is inside the action; the second script then plays on what was saved and
# its state must show the action done (EXPECT_DONE), or not done with the action's
# screen open again (OFFER, a screen name; EXPECT_OFFERED), when the third script
# claims it and must end as EXPECT_DONE: never paid twice, never lost.
# SETUP, when given, is played once first (with the developer panel on) and each run
# starts on a copy of what it saved.
#   -DSKYMERGE=... -DSTRACE=... -DFIRST=script -DSECOND=script -DTHIRD=script -DWORK=folder
#   -DOFFER=screen -DEXPECT_DONE=path=value;... -DEXPECT_OFFERED=path=value;...
#   [-DSETUP=script]
set(common --headless --quiet --clock 1767225600 --tz +08:00 --seed 7)
include(${CMAKE_CURRENT_LIST_DIR}/StateChecks.cmake)

function(prepare script state out)
  file(READ ${script} text)
  string(REPLACE "\${STATE}" "${state}" text "${text}")
  file(WRITE ${out} "${text}")
endfunction()

function(play script state data)
  prepare(${script} ${state} ${state}.txt)
  execute_process(COMMAND ${SKYMERGE} ${common} --data-dir ${data} --script ${state}.txt
                  RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE err)
  if(NOT status EQUAL 0)
    message(FATAL_ERROR "${script}: status ${status}\n${out}${err}")
  endif()
endfunction()

function(check state_file checks)
  file(READ ${state_file} state)
  string(REPLACE "\\;" ";" checks "${checks}")
  skymerge_check_state("${state}" "${checks}")
endfunction()

file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK}/setup/data)
if(SETUP)
  prepare(${SETUP} ${WORK}/setup/setup.json ${WORK}/setup/setup.txt)
  execute_process(COMMAND ${CMAKE_COMMAND} -E env SKYMERGE_DEV_PANEL=1
                          ${SKYMERGE} ${common} --data-dir ${WORK}/setup/data
                          --script ${WORK}/setup/setup.txt
                  RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE err)
  if(NOT status EQUAL 0)
    message(FATAL_ERROR "${SETUP}: status ${status}\n${out}${err}")
  endif()
endif()

set(inside 0)
foreach(n RANGE 1 200)
  set(run ${WORK}/kill${n})
  file(MAKE_DIRECTORY ${run})
  file(COPY ${WORK}/setup/data DESTINATION ${run})
  prepare(${FIRST} ${run}/first.json ${run}/first.txt)
  execute_process(
    COMMAND ${STRACE} -f -qq -o ${run}/trace.txt -e trace=fdatasync
            -e inject=fdatasync:signal=SIGKILL:when=${n}
            ${SKYMERGE} ${common} --data-dir ${run}/data --script ${run}/first.txt
    RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE err)
  if(EXISTS ${run}/first.json.to)
    break()
  endif()
  if(NOT EXISTS ${run}/first.json.from)
    continue()  # killed before the action
  endif()
  math(EXPR inside "${inside} + 1")
  play(${SECOND} ${run}/second.json ${run}/data)
  file(READ ${run}/second.json state)
  string(FIND "${state}" "\"${OFFER}\"" offered)
  if(offered EQUAL -1)
    message(STATUS "kill at sync ${n}: done")
    check(${run}/second.json "${EXPECT_DONE}")
  else()
    message(STATUS "kill at sync ${n}: offered again")
    check(${run}/second.json "${EXPECT_OFFERED}")
    play(${THIRD} ${run}/third.json ${run}/data)
    check(${run}/third.json "${EXPECT_DONE}")
  endif()
endforeach()
if(inside EQUAL 0)
  message(FATAL_ERROR "no commit between ${FIRST}'s ${STATE}.from and ${STATE}.to")
endif()
