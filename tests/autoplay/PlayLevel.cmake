# Plays one level with the autoplay: -DROBOCAR=path -DLEVEL=N [-DTWICE=ON] [-DMUST_WIN=ON].
# The run must end with its result line; TWICE plays it again and wants the same output,
# digest of the final state included; MUST_WIN wants "won" and exit 0.
function(play out_var result_var)
  execute_process(COMMAND ${ROBOCAR} --headless --autoplay --level ${LEVEL} --time-limit 900
                  OUTPUT_VARIABLE output RESULT_VARIABLE result ERROR_QUIET TIMEOUT 600)
  set(${out_var} "${output}" PARENT_SCOPE)
  set(${result_var} "${result}" PARENT_SCOPE)
endfunction()

play(first first_result)
message("${first}")
if(NOT first MATCHES "^level ${LEVEL}: (won|lost) [0-9]+\\.[0-9] s [0-9]+ kills [0-9]+ deaths\ncar: [0-9]+ transformations [0-9]+ m driven\ndigest [0-9a-f]+\n$")
  message(FATAL_ERROR "the autoplay of level ${LEVEL} did not end with its result line")
endif()
if(MUST_WIN AND NOT (first_result EQUAL 0 AND first MATCHES ": won "))
  message(FATAL_ERROR "level ${LEVEL} was not won (exit ${first_result})")
endif()
if(NOT (first_result EQUAL 0 OR first_result EQUAL 1))
  message(FATAL_ERROR "the autoplay exited with ${first_result}")
endif()
if(TWICE)
  play(second second_result)
  if(NOT first STREQUAL second OR NOT first_result EQUAL second_result)
    message(FATAL_ERROR "a second run of level ${LEVEL} differs:\n${second}")
  endif()
endif()
