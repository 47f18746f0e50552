# Read by ctest (through the include file portal_test_suites writes): lists a test program's tests
# and writes its ctest entries into CTEST_FILE. An entry runs the program once for a batch of
# whole test suites (--gtest_filter='<suite>.*:<suite>.*…'), consecutive in the listing, about
# BATCH tests together: a start of a UI test program (its application, fonts, first sample
# server) costs more CPU than most of its tests, so the fewer starts, the less CPU, while enough
# entries remain to fill every core. An entry is named after its first suite and how many follow
# ("test_Core:JsonTest+3"). Each test keeps its own budget: an entry's timeout is TIMEOUT seconds
# for each of its tests, at most TIMEOUT_CAP.
function(portal_test_suites_discover)
  cmake_parse_arguments(D "" "PROGRAM;NAME;WORKING_DIR;CTEST_FILE;TIMEOUT;TIMEOUT_CAP;BATCH" "ENVIRONMENT" ${ARGN})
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
  set(batch)
  set(batch_tests 0)
  list(LENGTH suites remaining)
  foreach(suite IN LISTS suites)
    string(MAKE_C_IDENTIFIER "${suite}" key)
    list(APPEND batch "${suite}")
    math(EXPR batch_tests "${batch_tests} + ${count_${key}}")
    math(EXPR remaining "${remaining} - 1")
    if(batch_tests LESS D_BATCH AND remaining GREATER 0)
      continue()
    endif()
    math(EXPR timeout "${D_TIMEOUT} * ${batch_tests}")
    if(timeout GREATER D_TIMEOUT_CAP)
      set(timeout ${D_TIMEOUT_CAP})
    endif()
    list(GET batch 0 first)
    list(LENGTH batch size)
    math(EXPR others "${size} - 1")
    set(entry "${D_NAME}:${first}")
    if(others GREATER 0)
      string(APPEND entry "+${others}")
    endif()
    list(TRANSFORM batch APPEND ".*")
    list(JOIN batch ":" filter)
    string(APPEND text "add_test([==[${entry}]==] [==[${D_PROGRAM}]==] [==[--gtest_filter=${filter}]==])\n"
      "set_tests_properties([==[${entry}]==] PROPERTIES WORKING_DIRECTORY [==[${D_WORKING_DIR}]==]"
      " TIMEOUT ${timeout} ENVIRONMENT [==[${D_ENVIRONMENT}]==])\n")
    set(batch)
    set(batch_tests 0)
  endforeach()
  file(WRITE "${D_CTEST_FILE}" "${text}")
endfunction()
