# Runs the test player on the tests' scene with a home folder of its own and no data folder named: it must win
# mission 0 and last out the practice range, print each report as one JSON line, and leave the player's data
# folder unmade. Called by CTest with PROGRAM, SCENE and HOME set.
file(REMOVE_RECURSE "${HOME}")
file(MAKE_DIRECTORY "${HOME}")
set(ENV{HOME} "${HOME}")
unset(ENV{XDG_DATA_HOME})
unset(ENV{VANTAGE_DATA_DIR})

# One run of the program with `what` to play: status 0 and a single report line matching `line`.
function(expect_report what line description)
  execute_process(COMMAND "${PROGRAM}" --bot ${what} --scene "${SCENE}"
                  RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE err)
  string(REPLACE ";" " " what "${what}")
  if(NOT status EQUAL 0)
    message(FATAL_ERROR "${what}: exited with ${status}, not 0 for ${description}; it printed:\n${out}${err}")
  endif()
  if(NOT out MATCHES "${line}")
    message(FATAL_ERROR "${what}: the output is not one report line of ${description}:\n${out}")
  endif()
endfunction()

expect_report("--mission;0"
              "^{\"mission\":0,\"seed\":1,\"won\":true,\"outcome\":\"won\",.*\"difficulty\":[0-9.]+}\n$" "a win")
expect_report("--arena;0"
              "^{\"arena\":0,\"seed\":1,\"won\":true,\"outcome\":\"played its time\",\"seconds\":60\\.0,.*}\n$"
              "an arena's time")
file(GLOB_RECURSE left "${HOME}/*")
if(EXISTS "${HOME}/.local")
  message(FATAL_ERROR "the bot wrote into the player's data folder: ${left}")
endif()
