# Starts skymerge on a save folder in a bad state and checks what the start makes of it.
#   -DSKYMERGE=... -DSCRIPTS=folder -DWORK=folder -DCASE=fifo|readonly_wal|readonly_file|denied|signin_ahead
# fifo: store.db is a FIFO; the start goes on without it and SIGTERM ends the run.
# readonly_wal: a read-only folder holds store.db and its WAL but no -shm; the save in the
#   WAL is read and nothing is written.
# readonly_file: store.db is read-only in a writable folder; the start says once that it
#   runs without saving, the merge's and the quit's saves try nothing, and the file is
#   left as it was.
# denied: store.db may not be read; the start says so, plays on defaults, and the file is
#   neither moved nor changed.
# signin_ahead: the last sign-in claim is stamped ten days ahead of the clock; it counts
#   as today's, and the next day opens the sign-in.
include(${CMAKE_CURRENT_LIST_DIR}/StateChecks.cmake)
file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK}/data ${WORK}/out)
set(common --headless --quiet --data-dir ${WORK}/data --tz +08:00 --seed 7)
set(today 1767225600)

# Root reads and writes anywhere: the permission cases run the game as nobody.
execute_process(COMMAND id -u OUTPUT_VARIABLE uid OUTPUT_STRIP_TRAILING_WHITESPACE)
set(as_player)
if(uid STREQUAL "0")
  set(as_player setpriv --reuid=65534 --regid=65534 --clear-groups)
  execute_process(COMMAND chmod 777 ${WORK}/out)
endif()

function(run name)
  cmake_parse_arguments(ARG "" "STATUS" "ARGS;PREFIX" ${ARGN})
  execute_process(COMMAND ${ARG_PREFIX} ${SKYMERGE} ${common} ${ARG_ARGS}
                  RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE err)
  if(NOT "${ARG_STATUS}" STREQUAL "" AND NOT status EQUAL ARG_STATUS)
    message(FATAL_ERROR "${name}: status ${status}, expected ${ARG_STATUS}\n${out}${err}")
  endif()
  set(run_output "${out}${err}" PARENT_SCOPE)
endfunction()

function(expect_output name regex)
  if(NOT "${run_output}" MATCHES "${regex}")
    message(FATAL_ERROR "${name}: no line matching '${regex}':\n${run_output}")
  endif()
endfunction()

function(check_state file checks)
  file(READ ${file} state)
  skymerge_check_state("${state}" "${checks}")
endfunction()

function(write_script file)
  list(JOIN ARGN "\n" text)
  file(WRITE ${file} "${text}\n")
endfunction()

# A save of the tutorial's buy (gold 900, a second aircraft on place 1).
function(make_save mode)
  write_script(${WORK}/buy.txt "wait 1" "tap-object btnBuy" "wait 0.5"
               "state ${WORK}/buy.json" "state ${WORK}/buy.json.done")
  if(mode STREQUAL "kill")
    file(APPEND ${WORK}/buy.txt "wait 3600\n")
    execute_process(
      COMMAND sh ${CMAKE_CURRENT_LIST_DIR}/KillWhenReady.sh ${WORK}/buy.json.done ${SKYMERGE}
              ${common} --clock ${today} --script ${WORK}/buy.txt
      RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE err)
  else()
    file(APPEND ${WORK}/buy.txt "quit\n")
    execute_process(COMMAND ${SKYMERGE} ${common} --clock ${today} --script ${WORK}/buy.txt
                    RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE err)
  endif()
  if(NOT status EQUAL 0)
    message(FATAL_ERROR "making the save: status ${status}\n${out}${err}")
  endif()
endfunction()

if(CASE STREQUAL "fifo")
  execute_process(COMMAND mkfifo ${WORK}/data/store.db RESULT_VARIABLE status)
  if(NOT status EQUAL 0)
    message(FATAL_ERROR "mkfifo failed")
  endif()
  write_script(${WORK}/play.txt "wait 0.5" "state ${WORK}/mark.json" "wait 600")
  execute_process(
    COMMAND sh ${CMAKE_CURRENT_LIST_DIR}/signal_run.sh TERM ${WORK}/mark.json ${SKYMERGE}
            ${common} --clock ${today} --script ${WORK}/play.txt
    RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE err)
  set(run_output "${out}${err}")
  if(NOT status EQUAL 0)
    message(FATAL_ERROR "fifo: status ${status} after SIGTERM, expected 0\n${run_output}")
  endif()
  expect_output(fifo "store.db is not a regular file; left as it is")
  expect_output(fifo "stopped by a signal")
  execute_process(COMMAND test -p ${WORK}/data/store.db RESULT_VARIABLE status)
  if(NOT status EQUAL 0)
    message(FATAL_ERROR "fifo: store.db is no longer the FIFO")
  endif()

elseif(CASE STREQUAL "readonly_wal")
  make_save(kill)
  if(NOT EXISTS ${WORK}/data/store.db-wal)
    message(FATAL_ERROR "readonly_wal: the killed run left no WAL")
  endif()
  file(REMOVE ${WORK}/data/store.db-shm)
  file(SHA256 ${WORK}/data/store.db-wal wal_before)
  execute_process(COMMAND chmod 444 ${WORK}/data/store.db ${WORK}/data/store.db-wal)
  execute_process(COMMAND chmod 555 ${WORK}/data)
  run(readonly_wal PREFIX ${as_player} STATUS 0
      ARGS --clock ${today} --frames 5 --state-out ${WORK}/out/state.json)
  execute_process(COMMAND chmod 755 ${WORK}/data)
  expect_output(readonly_wal "cannot write .*store.db.*read the save from it, running without saving")
  check_state(${WORK}/out/state.json "values.gold=900.0;board.1.aircraft=1")
  file(SHA256 ${WORK}/data/store.db-wal wal_after)
  if(EXISTS ${WORK}/data/store.db-shm OR NOT wal_before STREQUAL wal_after)
    message(FATAL_ERROR "readonly_wal: the read-only folder was written to")
  endif()

elseif(CASE STREQUAL "readonly_file")
  make_save(quit)
  file(SHA256 ${WORK}/data/store.db before)
  execute_process(COMMAND chmod 444 ${WORK}/data/store.db)
  execute_process(COMMAND chmod 777 ${WORK}/data)
  write_script(${WORK}/out/play.txt "wait 1"
               "drag-object LayerUI_70/default_place[0] LayerUI_70/default_place[1] 0.5"
               "wait 2" "state ${WORK}/out/state.json" "quit")
  run(readonly_file PREFIX ${as_player} STATUS 0
      ARGS --clock ${today} --script ${WORK}/out/play.txt)
  execute_process(COMMAND chmod 755 ${WORK}/data)
  expect_output(readonly_file
    "cannot write .*store.db \\(the file is read-only\\); read the save from it, running without saving")
  string(REGEX MATCHALL "SqliteStore" lines "${run_output}")
  list(LENGTH lines count)
  if(NOT count EQUAL 1 OR "${run_output}" MATCHES "readonly database|failed at")
    message(FATAL_ERROR "readonly_file: not one line at the start:\n${run_output}")
  endif()
  check_state(${WORK}/out/state.json "values.gold=900.0;board.0.aircraft=;board.1.aircraft=2")
  execute_process(COMMAND chmod 644 ${WORK}/data/store.db)
  file(SHA256 ${WORK}/data/store.db after)
  if(NOT before STREQUAL after)
    message(FATAL_ERROR "readonly_file: the save was changed")
  endif()

elseif(CASE STREQUAL "denied")
  if(uid STREQUAL "0")
    execute_process(COMMAND setpriv --version RESULT_VARIABLE status OUTPUT_QUIET ERROR_QUIET)
    if(NOT status EQUAL 0)
      message(FATAL_ERROR "denied: running as root needs setpriv to play as nobody")
    endif()
  endif()
  make_save(quit)
  file(SHA256 ${WORK}/data/store.db before)
  execute_process(COMMAND chmod 000 ${WORK}/data/store.db)
  execute_process(COMMAND chmod 777 ${WORK}/data)
  run(denied PREFIX ${as_player} STATUS 0
      ARGS --clock ${today} --frames 5 --state-out ${WORK}/out/state.json)
  expect_output(denied "no permission to read .*store.db \\(not damage: left as it is\\)")
  if("${run_output}" MATCHES "corrupt|moved it")
    message(FATAL_ERROR "denied: called damage:\n${run_output}")
  endif()
  check_state(${WORK}/out/state.json "values.gold=1000.0")
  file(GLOB aside ${WORK}/data/store.db.corrupt-*)
  if(aside)
    message(FATAL_ERROR "denied: the save was moved aside: ${aside}")
  endif()
  execute_process(COMMAND chmod 644 ${WORK}/data/store.db)
  file(SHA256 ${WORK}/data/store.db after)
  if(NOT before STREQUAL after)
    message(FATAL_ERROR "denied: the save was changed")
  endif()
  # With its permissions back the save plays as it was.
  run(denied_after STATUS 0 ARGS --clock ${today} --frames 5 --state-out ${WORK}/out/after.json)
  check_state(${WORK}/out/after.json "values.gold=900.0;board.1.aircraft=1")

elseif(CASE STREQUAL "signin_ahead")
  # The claim made ten days ahead, then the clock put right.
  math(EXPR ahead "${today} + 10 * 86400")
  file(READ ${SCRIPTS}/signin.txt text)
  string(REPLACE "\${STATE}" "${WORK}/claim.json" text "${text}")
  file(WRITE ${WORK}/claim.txt "${text}quit\n")
  run(claim STATUS 0 ARGS --clock ${ahead} --script ${WORK}/claim.txt)
  run(today STATUS 0 ARGS --clock ${today} --frames 5 --state-out ${WORK}/today.json)
  expect_output(today "saved \"signinTime\" [0-9]+ lies more than a day ahead of the clock")
  check_state(${WORK}/today.json "daily.signIn.claimOpen=OFF;daily.signIn.lastClaimDate=2026-01-01")
  math(EXPR tomorrow "${today} + 86400")
  run(tomorrow STATUS 0 ARGS --clock ${tomorrow} --frames 5 --state-out ${WORK}/tomorrow.json)
  check_state(${WORK}/tomorrow.json "daily.signIn.claimOpen=ON")
else()
  message(FATAL_ERROR "unknown CASE ${CASE}")
endif()
