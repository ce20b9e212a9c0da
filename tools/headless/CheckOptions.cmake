# The options of quintorheadless, run as a script with HEADLESS set to the
# program: --review only adds to the players' lines and changes no game,
# --expert changes the play of the seats it names, a bad seat list is
# refused with a message, and --help tells of both.

function(run_headless out)
  execute_process(COMMAND ${HEADLESS} ${ARGN} RESULT_VARIABLE code OUTPUT_VARIABLE text ERROR_VARIABLE error)
  # The speed is the one line that differs between two runs.
  string(REGEX REPLACE "speed: [^\n]*" "" text "${text}")
  set(${out} "${text}" PARENT_SCOPE)
  set(${out}_CODE "${code}" PARENT_SCOPE)
  set(${out}_ERROR "${error}" PARENT_SCOPE)
endfunction()

foreach(game "4;3;classic;7" "3;2;professional;11;--expert=2")
  run_headless(plain ${game})
  run_headless(reviewed ${game} --review)
  if(NOT plain_CODE EQUAL 0 OR NOT reviewed_CODE EQUAL 0)
    message(FATAL_ERROR "${game}: exit codes ${plain_CODE} and ${reviewed_CODE}: ${plain_ERROR}${reviewed_ERROR}")
  endif()
  string(REGEX MATCHALL ", lost to perfect play [0-9]+\\.[0-9][0-9]\n" losses "${reviewed}")
  list(LENGTH losses count)
  string(REGEX MATCHALL "  player [0-9]: mean" lines "${reviewed}")
  list(LENGTH lines players)
  if(NOT count EQUAL players OR players EQUAL 0)
    message(FATAL_ERROR "${game} --review: ${count} losses on ${players} player lines:\n${reviewed}")
  endif()
  string(REGEX REPLACE ", lost to perfect play [0-9]+\\.[0-9][0-9]" "" stripped "${reviewed}")
  if(NOT stripped STREQUAL plain)
    message(FATAL_ERROR "${game}: --review changed the games:\n${plain}\n--- against ---\n${stripped}")
  endif()
endforeach()

run_headless(rules 4 3 classic 7)
run_headless(expert 4 3 classic 7 --expert=1,3)
if(rules STREQUAL expert)
  message(FATAL_ERROR "--expert=1,3 played the same games as the rules of thumb")
endif()

foreach(list "0" "4" "1,,2" "1,1" "" "two" "2x")
  run_headless(bad 2 3 classic 1 --expert=${list})
  if(NOT bad_CODE EQUAL 2 OR NOT bad_ERROR MATCHES "--expert")
    message(FATAL_ERROR "--expert=${list}: exit code ${bad_CODE}, message \"${bad_ERROR}\"")
  endif()
endforeach()

run_headless(help --help)
if(NOT help_CODE EQUAL 0 OR NOT help MATCHES "--expert=LIST" OR NOT help MATCHES "--review")
  message(FATAL_ERROR "--help: exit code ${help_CODE}:\n${help}")
endif()
