# Every header compiles on its own: one generated source per header includes it twice (the
# second time shows a missing include guard). Not part of the default build: scripts/test builds it
# as a phase of its own, after the rest (`bash scripts/build --target header_check` by hand).
# Most of a check's time is parsing the headers a header brings in, so with clang each unit takes the
# largest of a few precompiled headers (tiers) whose headers the checked header's own leading
# includes already bring in (cmake/HeaderCheckCompile.cmake): what the tier declares is then
# declared at that point anyway, and a missing include still fails. A tier may hold our own headers
# too (a path under the source folder), which count as brought when the leading includes reach them.
# Never a unity build.
set(PORTAL_HEADER_CHECK_SCRIPT ${CMAKE_CURRENT_LIST_DIR}/HeaderCheckCompile.cmake)

# portal_header_check_tier(NAME [PARENT tier] HEADERS header...): a tier holds its parent's headers
# and its own: system headers as included (QtCore/qstring.h), ours as paths from the source folder.
function(portal_header_check_tier name)
  cmake_parse_arguments(T "" "PARENT" "HEADERS" ${ARGN})
  set(headers)
  if(T_PARENT)
    get_property(headers GLOBAL PROPERTY PORTAL_HEADER_CHECK_TIER_${T_PARENT})
  endif()
  foreach(header IN LISTS T_HEADERS)
    if(EXISTS ${CMAKE_SOURCE_DIR}/${header})
      set(header ${CMAKE_SOURCE_DIR}/${header})
    endif()
    list(APPEND headers ${header})
  endforeach()
  set_property(GLOBAL PROPERTY PORTAL_HEADER_CHECK_TIER_${name} ${headers})
endfunction()

portal_header_check_tier(base HEADERS functional memory optional vector QtCore/qstring.h)
portal_header_check_tier(core PARENT base HEADERS QtCore/qlist.h QtCore/qobject.h QtCore/qvariant.h
  QtCore/qmetatype.h QtCore/qhash.h QtCore/qmap.h QtCore/qshareddata.h)
portal_header_check_tier(widgets PARENT core HEADERS QtGui/qcolor.h QtGui/qfont.h QtGui/qimage.h
  QtWidgets/qwidget.h)

function(portal_header_check target)
  cmake_parse_arguments(H "" "" "DIRS;LIBS;DEFINITIONS;TIERS" ${ARGN})
  if(NOT H_TIERS)
    set(H_TIERS base core widgets)
  endif()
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
  add_library(${target} OBJECT EXCLUDE_FROM_ALL ${sources})
  portal_header_check_flags(${target} "${H_LIBS}" "${H_DEFINITIONS}")
  if(NOT CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
    return()
  endif()

  # One object library per tier, with the same flags as the checks, only to build its header.
  set(tier_lines)
  set(tier_pchs)
  foreach(tier IN LISTS H_TIERS)
    get_property(tier_headers GLOBAL PROPERTY PORTAL_HEADER_CHECK_TIER_${tier})
    set(tier_target ${target}_tier_${tier})
    set(tier_source ${CMAKE_CURRENT_BINARY_DIR}/${target}/tier_${tier}.cpp)
    file(CONFIGURE OUTPUT ${tier_source} CONTENT "\n")
    add_library(${tier_target} OBJECT EXCLUDE_FROM_ALL ${tier_source})
    portal_header_check_flags(${tier_target} "${H_LIBS}" "${H_DEFINITIONS}")
    set(includes)
    foreach(header IN LISTS tier_headers)
      if(IS_ABSOLUTE ${header})
        list(APPEND includes ${header})
      else()
        list(APPEND includes <${header}>)
      endif()
    endforeach()
    target_precompile_headers(${tier_target} PRIVATE ${includes})
    set(pch_dir ${CMAKE_CURRENT_BINARY_DIR}/CMakeFiles/${tier_target}.dir)
    list(JOIN tier_headers "," names)
    list(APPEND tier_lines "${tier}|${pch_dir}/cmake_pch.hxx.pch|${pch_dir}/cmake_pch.hxx|${names}")
    list(APPEND tier_pchs ${pch_dir}/cmake_pch.hxx.pch)
  endforeach()
  # TIERS lists the smallest first; the launcher takes the first that fits, so the largest leads.
  list(REVERSE tier_lines)
  list(JOIN tier_lines "\n" tier_text)
  set(tiers_file ${CMAKE_CURRENT_BINARY_DIR}/${target}/tiers.txt)
  file(CONFIGURE OUTPUT ${tiers_file} CONTENT "${tier_text}\n")
  set(cache ${CMAKE_CURRENT_BINARY_DIR}/${target}/system-closures)
  file(MAKE_DIRECTORY ${cache})
  set_target_properties(${target} PROPERTIES CXX_COMPILER_LAUNCHER
    "${CMAKE_COMMAND};-DTIERS=${tiers_file};-DCACHE=${cache};-DCCACHE=${CMAKE_CXX_COMPILER_LAUNCHER};-P;${PORTAL_HEADER_CHECK_SCRIPT};--")
  # A changed launcher or tier rechecks every header.
  set_source_files_properties(${sources} PROPERTIES
    OBJECT_DEPENDS "${PORTAL_HEADER_CHECK_SCRIPT};${tiers_file};${tier_pchs}")
endfunction()

# The flags a check compiles with; the tiers' headers must be built with the very same.
# Without optimisation: whether a header compiles alone does not depend on it, and the optimiser
# was most of a check's compile time even though nothing runs the objects.
function(portal_header_check_flags target libs definitions)
  set_target_properties(${target} PROPERTIES AUTOMOC OFF UNITY_BUILD OFF)
  target_compile_options(${target} PRIVATE -O0)
  target_link_libraries(${target} PRIVATE ${libs})
  target_compile_definitions(${target} PRIVATE ${definitions})
endfunction()
