# Runs the test player on the tests' scene with a home folder of its own and no data folder named: it must win
# mission 0 and last out the practice range, print each report as one JSON line, and leave the player's data
# folder unmade. Called by CTest with PROGRAM, SCENE and HOME set.
file(REMOVE_RECURSE "${HOME}")
file(MAKE_DIRECTORY "${HOME}")
set(ENV{HOME} "${HOME}")
unset(ENV{XDG_DATA_HOME})
unset(ENV{VANTAGE_DATA_DIR})
execute_process(COMMAND "${PROGRAM}" --bot --mission 0 --scene "${SCENE}"
                RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "exited with ${status}, not 0 for a won mission; it printed:\n${out}${err}")
endif()
if(NOT out MATCHES "^{\"mission\":0,\"seed\":1,\"won\":true,\"outcome\":\"won\",.*\"difficulty\":[0-9.]+}\n$")
  message(FATAL_ERROR "the output is not one report line of a win:\n${out}")
endif()
execute_process(COMMAND "${PROGRAM}" --bot --arena 0 --scene "${SCENE}"
                RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "exited with ${status}, not 0 for an arena played out; it printed:\n${out}${err}")
endif()
if(NOT out MATCHES "^{\"arena\":0,\"seed\":1,\"won\":true,\"outcome\":\"played its time\",\"seconds\":60\\.0,.*}\n$")
  message(FATAL_ERROR "the output is not one report line of an arena's time:\n${out}")
endif()
file(GLOB_RECURSE left "${HOME}/*")
if(EXISTS "${HOME}/.local")
  message(FATAL_ERROR "the bot wrote into the player's data folder: ${left}")
endif()
