# Plays one level for 5 minutes of game time with a player who stands at the spawn point as
# the robot: -DROBOCAR=path -DLEVEL=N -DEXPECT=won|lost [-DASSETS=dir]. A mission must not be
# won that way (EXPECT lost); the arena, with every enemy in reach, must (EXPECT won).
if(ASSETS)
  set(ENV{ROBOCAR_ASSETS} "${ASSETS}")
endif()
execute_process(COMMAND ${ROBOCAR} --headless --autoplay --stand --level ${LEVEL} --time-limit 300
                OUTPUT_VARIABLE output RESULT_VARIABLE result ERROR_QUIET TIMEOUT 600)
message("${output}")
if(NOT output MATCHES "^level ${LEVEL}: (won|lost) ")
  message(FATAL_ERROR "the standing run of level ${LEVEL} did not end with its result line")
endif()
if(NOT output MATCHES ": ${EXPECT} ")
  message(FATAL_ERROR "level ${LEVEL} was not ${EXPECT} from the spawn point (exit ${result})")
endif()
