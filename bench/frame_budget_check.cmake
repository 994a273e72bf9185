# cmake -DPROGRAM=<benchmark program> -DBENCHMARK=<exact benchmark name> -DLIMIT=<microseconds>
#       -P frame_budget_check.cmake
# Runs one Google Benchmark of PROGRAM three times and fails when the median processor time per iteration is
# above LIMIT.
#
# cmake -DPROGRAM=<plain program> -DARGUMENTS="<arg;arg>" -DLIMIT=<microseconds> -P frame_budget_check.cmake
# Runs a program that prints "...: <W> us per frame (<N> us of processor time)" (world_workload) three times and
# fails when the least N is above LIMIT.
# Runs PROGRAM with the arguments after `output` and puts what it printed in `output`; fails when it fails.
function(run_program output)
  execute_process(COMMAND ${PROGRAM} ${ARGN} OUTPUT_VARIABLE printed ERROR_QUIET RESULT_VARIABLE status)
  if(NOT status EQUAL 0)
    message(FATAL_ERROR "${PROGRAM} failed (${status})")
  endif()
  set(${output} "${printed}" PARENT_SCOPE)
endfunction()

if(DEFINED BENCHMARK)
  run_program(printed "--benchmark_filter=^${BENCHMARK}$" --benchmark_repetitions=3 --benchmark_min_time=0.2
              --benchmark_report_aggregates_only=true --benchmark_color=false)
  # The processor time, which a loaded machine's waits for a processor leave out.
  if(NOT printed MATCHES "${BENCHMARK}_median +[0-9.]+ (ns|us|ms) +([0-9.]+) (ns|us|ms) ")
    message(FATAL_ERROR "${PROGRAM} reported no median for ${BENCHMARK}:\n${printed}")
  endif()
  set(figure "${CMAKE_MATCH_2}")
  set(unit "${CMAKE_MATCH_3}")
  if(unit STREQUAL "ns")
    set(divisor 1000)
  elseif(unit STREQUAL "us")
    set(divisor 1)
  else()
    set(divisor 0.001)
  endif()
  set(what "${BENCHMARK}")
else()
  # The processor time of the best of three runs: a run slowed by the other work of a loaded machine does not
  # count.
  set(figure "")
  foreach(run RANGE 2)
    run_program(printed ${ARGUMENTS})
    if(NOT printed MATCHES "us per frame \\(([0-9.]+) us of processor time\\)")
      message(FATAL_ERROR "${PROGRAM} printed no time per frame:\n${printed}")
    endif()
    if(figure STREQUAL "" OR CMAKE_MATCH_1 LESS figure)
      set(figure "${CMAKE_MATCH_1}")
    endif()
  endforeach()
  set(divisor 1)
  set(what "${PROGRAM} ${ARGUMENTS}")
endif()

# CMake's arithmetic is integer only: compare in hundredths of a microsecond.
set(whole "${figure}")
set(fraction "00")
if(figure MATCHES "^([0-9]+)\\.([0-9]*)$")
  set(whole "${CMAKE_MATCH_1}")
  string(SUBSTRING "${CMAKE_MATCH_2}00" 0 2 fraction)
endif()
math(EXPR hundredths "${whole} * 100 + ${fraction}")
if(divisor STREQUAL "1000")
  math(EXPR hundredths "${hundredths} / 1000")
elseif(divisor STREQUAL "0.001")
  math(EXPR hundredths "${hundredths} * 1000")
endif()
math(EXPR limit "${LIMIT} * 100")
math(EXPR shown "${hundredths} / 100")
if(hundredths GREATER limit)
  message(FATAL_ERROR "${what}: ${shown} us per frame, over its budget of ${LIMIT} us")
endif()
message(STATUS "${what}: ${shown} us per frame, within its budget of ${LIMIT} us")
