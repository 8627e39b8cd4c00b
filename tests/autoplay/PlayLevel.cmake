# Plays one level with the autoplay: -DROBOCAR=path -DLEVEL=N [-DTWICE=ON] [-DTIME_LIMIT=S].
# The run must end with its result line and win (exit 0) with at most one revive, having
# driven at least 150 m and transformed at least once; TWICE plays it again and wants the
# same output, digest of the final state included. TIME_LIMIT (900 s of game time) ends the
# run unfinished, as lost.
if(NOT TIME_LIMIT)
  set(TIME_LIMIT 900)
endif()
function(play out_var result_var)
  execute_process(COMMAND ${ROBOCAR} --headless --autoplay --level ${LEVEL} --time-limit ${TIME_LIMIT}
                  OUTPUT_VARIABLE output RESULT_VARIABLE result ERROR_QUIET TIMEOUT 600)
  set(${out_var} "${output}" PARENT_SCOPE)
  set(${result_var} "${result}" PARENT_SCOPE)
endfunction()

play(first first_result)
message("${first}")
if(NOT first MATCHES "^level ${LEVEL}: (won|lost) [0-9]+\\.[0-9] s [0-9]+ kills [0-9]+ deaths\ncar: [0-9]+ transformations [0-9]+ m driven\ndigest [0-9a-f]+\n$")
  message(FATAL_ERROR "the autoplay of level ${LEVEL} did not end with its result line")
endif()
if(NOT (first_result EQUAL 0 AND first MATCHES ": won "))
  message(FATAL_ERROR "level ${LEVEL} was not won (exit ${first_result})")
endif()
string(REGEX MATCH "([0-9]+) deaths\ncar: ([0-9]+) transformations ([0-9]+) m driven" _ "${first}")
if(CMAKE_MATCH_1 GREATER 1 OR CMAKE_MATCH_2 LESS 1 OR CMAKE_MATCH_3 LESS 150)
  message(FATAL_ERROR "level ${LEVEL} was won with ${CMAKE_MATCH_1} deaths, ${CMAKE_MATCH_2} "
                      "transformations and ${CMAKE_MATCH_3} m driven: wanted at most 1, at least "
                      "1 and at least 150")
endif()
if(TWICE)
  play(second second_result)
  if(NOT first STREQUAL second OR NOT first_result EQUAL second_result)
    message(FATAL_ERROR "a second run of level ${LEVEL} differs:\n${second}")
  endif()
endif()
