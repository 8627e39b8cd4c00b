# Records the autoplay of one level and plays the recording back headless:
# -DROBOCAR=path -DLEVEL=N -DOUTDIR=dir. The replay must end with the recording's result line
# and the autoplay's own digest of the final state, and say so with exit 0.
set(file ${OUTDIR}/level${LEVEL}.replay)
file(MAKE_DIRECTORY ${OUTDIR})
file(REMOVE ${file})
execute_process(COMMAND ${ROBOCAR} --headless --autoplay --level ${LEVEL} --record ${file}
                OUTPUT_VARIABLE played ERROR_QUIET TIMEOUT 600)
execute_process(COMMAND ${ROBOCAR} --headless --replay ${file}
                OUTPUT_VARIABLE replayed ERROR_VARIABLE complaint RESULT_VARIABLE result
                TIMEOUT 600)
message("autoplay:\n${played}replay (exit ${result}):\n${replayed}${complaint}")
string(REGEX MATCH "digest [0-9a-f]+" played_digest "${played}")
string(REGEX MATCH "digest [0-9a-f]+" replayed_digest "${replayed}")
if(NOT played_digest)
  message(FATAL_ERROR "the autoplay of level ${LEVEL} printed no digest")
endif()
if(NOT result EQUAL 0 OR NOT played_digest STREQUAL replayed_digest)
  message(FATAL_ERROR "the replay of level ${LEVEL} did not end as it was played")
endif()
