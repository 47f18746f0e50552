# Read by ctest (through the include file portal_test_suites writes): lists a test program's tests
# and writes one ctest entry per test suite into CTEST_FILE, each running the program once with
# --gtest_filter='<suite>.*'. A process start of a UI test program costs more CPU than most of its
# tests, so one process per suite instead of one per test saves most of the test phase's CPU.
# Each test keeps its own budget: an entry's timeout is TIMEOUT seconds for each of its tests, at
# most TIMEOUT_CAP.
function(portal_test_suites_discover)
  cmake_parse_arguments(D "" "PROGRAM;NAME;WORKING_DIR;CTEST_FILE;TIMEOUT;TIMEOUT_CAP" "ENVIRONMENT" ${ARGN})
  execute_process(COMMAND "${D_PROGRAM}" --gtest_list_tests WORKING_DIRECTORY "${D_WORKING_DIR}"
    TIMEOUT 60 OUTPUT_VARIABLE listing ERROR_VARIABLE errors RESULT_VARIABLE status)
  if(NOT status EQUAL 0)
    message(FATAL_ERROR "Listing the tests of ${D_PROGRAM} failed (${status}):\n${listing}\n${errors}")
  endif()
  string(REPLACE "\n" ";" lines "${listing}")
  set(suites)
  foreach(line IN LISTS lines)
    # A suite's line is its name and a dot (a typed suite adds a comment); its tests are indented.
    if(line MATCHES "^([^ #]+)\\.")
      set(suite "${CMAKE_MATCH_1}")
      list(APPEND suites "${suite}")
      string(MAKE_C_IDENTIFIER "${suite}" key)
      set(count_${key} 0)
    elseif(line MATCHES "^  [^ ]" AND suites)
      math(EXPR count_${key} "${count_${key}} + 1")
    endif()
  endforeach()
  set(text "")
  foreach(suite IN LISTS suites)
    string(MAKE_C_IDENTIFIER "${suite}" key)
    math(EXPR timeout "${D_TIMEOUT} * ${count_${key}}")
    if(timeout GREATER D_TIMEOUT_CAP)
      set(timeout ${D_TIMEOUT_CAP})
    endif()
    set(entry "${D_NAME}:${suite}")
    string(APPEND text "add_test([==[${entry}]==] [==[${D_PROGRAM}]==] [==[--gtest_filter=${suite}.*]==])\n"
      "set_tests_properties([==[${entry}]==] PROPERTIES WORKING_DIRECTORY [==[${D_WORKING_DIR}]==]"
      " TIMEOUT ${timeout} ENVIRONMENT [==[${D_ENVIRONMENT}]==])\n")
  endforeach()
  file(WRITE "${D_CTEST_FILE}" "${text}")
endfunction()
