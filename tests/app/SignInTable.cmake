# The sign-in claim over several starts of the real binary sharing one save folder:
# a new player claims at 07:00 local, tries again later that day, claims on the next day,
# tries again. The diamonds read at each start are the claims paid so far.
#   -DSKYMERGE=... -DSCRIPTS=dir -DWORK=dir -DZONE=+HH:MM -DSERVER=ON|OFF
#   -DCLOCK=true|back|ahead|backforth|setahead
# SERVER ON gives every start the true time as its server-time reply (SKYMERGE_SERVER_TIME);
# the device clock (--clock) is the true time moved by CLOCK: a day back or ahead for the
# whole run, or (backforth) set back a day and forward again, between and inside starts,
# or (setahead, with the server time) set a day ahead after the first claim.
string(REGEX MATCH "^([+-])([0-9][0-9]):([0-9][0-9])$" _ "${ZONE}")
math(EXPR offset "${CMAKE_MATCH_2} * 3600 + ${CMAKE_MATCH_3} * 60")
if(CMAKE_MATCH_1 STREQUAL "-")
  math(EXPR offset "-${offset}")
endif()
# 07:00 local on 2026-03-10.
math(EXPR t0 "1773100800 - (${offset}) + 7 * 3600")
set(day 86400)
set(skew 0)
if(CLOCK STREQUAL "back")
  set(skew -${day})
elseif(CLOCK STREQUAL "ahead")
  set(skew ${day})
endif()

# Each start: hours after t0 (true time), device clock skew, script, diamonds expected at
# its start. 23:00 local is the same day; 00:30 local the next.
if(CLOCK STREQUAL "backforth")
  set(starts
      "0,0,signin_first.txt,0"
      "16,0,signin_try_backforth.txt,4"
      "16.5,-${day},signin_try.txt,4"
      "16.75,0,signin_try.txt,4"
      "17.5,0,signin_try.txt,4"
      "40,-${day},signin_try_backforth.txt,10"
      "40.5,0,signin_try_backforth.txt,10"
      "41,0,signin_try.txt,10")
elseif(CLOCK STREQUAL "setahead")
  # The clock set a day ahead after the first claim: only the server time tells.
  set(starts
      "0,0,signin_first.txt,0"
      "16,${day},signin_try.txt,4"
      "17.5,${day},signin_try.txt,4"
      "40,${day},signin_try.txt,10"
      "41,0,signin_try.txt,10")
else()
  set(starts
      "0,${skew},signin_first.txt,0"
      "16,${skew},signin_try.txt,4"
      "17.5,${skew},signin_try.txt,4"
      "40,${skew},signin_try.txt,10"
      "41,${skew},signin_try.txt,10")
endif()

file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK}/save)
set(n 0)
foreach(start IN LISTS starts)
  string(REPLACE "," ";" start "${start}")
  list(GET start 0 hours)
  list(GET start 1 clockSkew)
  list(GET start 2 script)
  list(GET start 3 expected)
  string(REPLACE "." ";" hm "${hours}")
  list(GET hm 0 whole)
  set(frac 0)
  list(LENGTH hm parts)
  if(parts GREATER 1)
    list(GET hm 1 tenths)
    string(SUBSTRING "${tenths}0" 0 2 hundredths)
    math(EXPR frac "${hundredths} * 36")
  endif()
  math(EXPR trueNow "${t0} + ${whole} * 3600 + ${frac}")
  math(EXPR device "${trueNow} + (${clockSkew})")
  math(EXPR n "${n} + 1")
  set(state ${WORK}/start${n}.json)
  file(READ ${SCRIPTS}/${script} text)
  string(REPLACE "\${STATE}" "${state}" text "${text}")
  file(WRITE ${WORK}/start${n}.txt "${text}")
  set(env "")
  if(SERVER)
    set(env SKYMERGE_SERVER_TIME=${trueNow})
  endif()
  execute_process(
    COMMAND ${CMAKE_COMMAND} -E env ${env} ${SKYMERGE} --headless --quiet
            --script ${WORK}/start${n}.txt --data-dir ${WORK}/save --clock ${device}
            --tz ${ZONE} --seed 7
    RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE err)
  if(NOT status EQUAL 0)
    message(FATAL_ERROR
            "start ${n} (${script}, clock ${device}): exit status ${status}\n${out}${err}")
  endif()
  file(READ ${state} json)
  string(JSON diamonds GET "${json}" values diamond)
  string(REGEX REPLACE "\\.0*$" "" diamonds "${diamonds}")
  if(NOT diamonds STREQUAL expected)
    message(FATAL_ERROR
            "start ${n} (${hours} h after the first claim, clock ${clockSkew} s): ${diamonds} "
            "diamonds at start, expected ${expected}")
  endif()
endforeach()
