# The header check's own test: builds cmake/HeaderCheckFixture and expects exactly its four
# broken headers to fail (the tier a header earns hides none of them) and, with clang, each header
# to have earned the tier its leading includes bring.
#   cmake -DCOMPILER=<c++> -DCOMPILER_ID=<id> -DGENERATOR=<generator> -DBUILD=<dir> -P HeaderCheckFixtureTest.cmake
set(fixture ${CMAKE_CURRENT_LIST_DIR}/HeaderCheckFixture)
file(REMOVE_RECURSE ${BUILD})
execute_process(COMMAND ${CMAKE_COMMAND} -S ${fixture} -B ${BUILD} -G ${GENERATOR}
  -DCMAKE_CXX_COMPILER=${COMPILER} OUTPUT_VARIABLE log ERROR_VARIABLE log RESULT_VARIABLE status)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "the fixture does not configure:\n${log}")
endif()
execute_process(COMMAND ${CMAKE_COMMAND} --build ${BUILD} --target fixture_check -- -k 0
  OUTPUT_VARIABLE log ERROR_VARIABLE log RESULT_VARIABLE status)

set(problems)
string(REGEX MATCHALL "header check failed: [^\n]*" failed "${log}")
list(TRANSFORM failed REPLACE ".*/" "")
list(SORT failed)
if(NOT failed STREQUAL "IncludeAfterUse.h;MissingInclude.h;NoGuard.h;UsesOursUnincluded.h")
  list(APPEND problems
    "failed: '${failed}', expected IncludeAfterUse.h, MissingInclude.h, NoGuard.h, UsesOursUnincluded.h")
endif()
if(NOT log MATCHES "NoGuard.h:[0-9]+:[0-9]+: error: redefinition of 'NoGuard'")
  list(APPEND problems "NoGuard.h did not fail for its missing include guard")
endif()
if(COMPILER_ID STREQUAL "Clang")
  foreach(expected IN ITEMS Base.h=base ThroughOurHeader.h=ours WidgetUser.h=widgets
                            MissingInclude.h=base IncludeAfterUse.h=base NoGuard.h=base
                            UsesOursUnincluded.h=base)
    string(REPLACE "=" ";" expected "${expected}")
    list(GET expected 0 header)
    list(GET expected 1 tier)
    set(tier_file ${BUILD}/CMakeFiles/fixture_check.dir/fixture_check/src/${header}.cpp.o.tier)
    set(taken "(none)")
    if(EXISTS ${tier_file})
      file(STRINGS ${tier_file} taken)
    endif()
    if(NOT taken STREQUAL tier)
      list(APPEND problems "${header} took tier ${taken}, expected ${tier}")
    endif()
  endforeach()
endif()
if(problems)
  list(JOIN problems "\n  " problems)
  message(FATAL_ERROR "header check fixture:\n  ${problems}\nbuild output:\n${log}")
endif()
message("header check fixture: the four broken headers fail, the tiers are as expected")
