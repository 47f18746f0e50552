# Every header compiles on its own: one generated source per header includes it twice (the
# second time shows a missing include guard), built without the precompiled header that would
# hide a missing include. Part of the default build, so scripts/test runs it.
function(portal_header_check target)
  cmake_parse_arguments(H "" "" "DIRS;LIBS" ${ARGN})
  set(sources)
  foreach(dir ${H_DIRS})
    file(GLOB_RECURSE headers CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/${dir}/*.h)
    foreach(header ${headers})
      file(RELATIVE_PATH name ${CMAKE_SOURCE_DIR} ${header})
      set(source ${CMAKE_CURRENT_BINARY_DIR}/${target}/${name}.cpp)
      # Written only when it changes, so a new configure rebuilds nothing.
      file(CONFIGURE OUTPUT ${source} CONTENT "#include \"@header@\"\n#include \"@header@\"\n" @ONLY)
      list(APPEND sources ${source})
    endforeach()
  endforeach()
  add_library(${target} OBJECT ${sources})
  set_target_properties(${target} PROPERTIES AUTOMOC OFF)
  target_link_libraries(${target} PRIVATE ${H_LIBS})
endfunction()
