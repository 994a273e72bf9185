# cmake -DGENERATOR=<program> -DCOMMITTED=<file> -DOUTPUT=<scratch file> -P generated_file_check.cmake
# Runs the generator, keeps what it writes in OUTPUT and fails unless that is COMMITTED byte for byte.
execute_process(COMMAND ${GENERATOR} OUTPUT_FILE ${OUTPUT} RESULT_VARIABLE status)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "${GENERATOR} failed (${status})")
endif()
execute_process(COMMAND ${CMAKE_COMMAND} -E compare_files ${OUTPUT} ${COMMITTED} RESULT_VARIABLE differs)
if(differs)
  message(FATAL_ERROR "${COMMITTED} is not what ${GENERATOR} writes (see ${OUTPUT}); regenerate it or fix the rules")
endif()
