# Runs the program headless on a broken game scene, which fails in the background load behind the splash, or,
# when FRAMES ends the run before the splash does, in the check at its end: it must exit with status 1 and
# print the loader's message, which starts with the scene file's full path. Called by CTest with PROGRAM,
# SCENE, DATA and EXPECT set, and FRAMES (default 400).
if(NOT DEFINED FRAMES)
  set(FRAMES 400)
endif()
execute_process(COMMAND "${PROGRAM}" --headless --frames ${FRAMES} --scene "${SCENE}" --data-dir "${DATA}"
                RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(NOT status EQUAL 1)
  message(FATAL_ERROR "exited with ${status}, not 1, on a broken scene; it printed:\n${out}${err}")
endif()
string(FIND "${err}" "${SCENE}: ${EXPECT}" at)
if(at EQUAL -1)
  message(FATAL_ERROR "the error output lacks \"${SCENE}: ${EXPECT}\":\n${err}")
endif()
