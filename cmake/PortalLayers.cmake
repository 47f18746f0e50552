# One static library per layer, its sources found by folder so that adding a class needs no
# edit here. A layer with no sources yet is an interface library carrying its dependencies.
set(PORTAL_PCH ${CMAKE_SOURCE_DIR}/src/PortalPch.h)

function(portal_layer name)
  cmake_parse_arguments(L "" "DIR" "DEPS" ${ARGN})
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS
    ${CMAKE_SOURCE_DIR}/src/${L_DIR}/*.cpp ${CMAKE_SOURCE_DIR}/src/${L_DIR}/*.h)
  list(FILTER sources INCLUDE REGEX "\\.cpp$")
  if(sources)
    file(GLOB_RECURSE headers CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/src/${L_DIR}/*.h)
    add_library(${name} STATIC ${sources} ${headers})
    target_include_directories(${name} PUBLIC ${CMAKE_SOURCE_DIR}/src)
    target_link_libraries(${name} PUBLIC ${L_DEPS})
    target_precompile_headers(${name} PRIVATE ${PORTAL_PCH})
    set_property(GLOBAL APPEND PROPERTY PORTAL_STATIC_LAYERS ${name})
  else()
    add_library(${name} INTERFACE)
    target_include_directories(${name} INTERFACE ${CMAKE_SOURCE_DIR}/src)
    target_link_libraries(${name} INTERFACE ${L_DEPS})
  endif()
endfunction()

# One test program per folder under tests/, linked with the layers it names and the shared
# support (test main with the offscreen platform, temp data root, event-loop helpers).
function(portal_test_suite dir)
  cmake_parse_arguments(T "" "" "LIBS" ${ARGN})
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/${dir}/*.cpp)
  if(NOT sources)
    return()
  endif()
  # Headers are listed too, so that automoc sees a new QObject header without a clean build.
  file(GLOB_RECURSE headers CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/${dir}/*.h)
  string(REPLACE "/" "_" target "test_${dir}")
  add_executable(${target} ${sources} ${headers})
  target_link_libraries(${target} PRIVATE portal_test_support)
  portal_link_layers(${target} ${T_LIBS})
  target_precompile_headers(${target} REUSE_FROM portal_test_support)
  gtest_discover_tests(${target} DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 60
    PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen" TIMEOUT 120)
endfunction()

# The layers a layer reaches through its link dependencies, at any depth.
function(portal_layer_closure layer out)
  set(reached)
  set(pending ${layer})
  while(pending)
    list(POP_FRONT pending current)
    get_target_property(deps ${current} INTERFACE_LINK_LIBRARIES)
    foreach(dep ${deps})
      if(TARGET ${dep} AND NOT dep IN_LIST reached)
        list(APPEND reached ${dep})
        list(APPEND pending ${dep})
      endif()
    endforeach()
  endwhile()
  set(${out} ${reached} PARENT_SCOPE)
endfunction()

# Links an executable with layers. Static layers go in whole-archive, so that objects nothing
# refers to by name (the PF_REGISTER_CODING registrars) are kept; the override makes every
# occurrence of a layer, transitive ones included, use that feature. A layer another listed
# layer already brings is left out: CMake would list it twice, and whole-archive twice is a
# duplicate definition of everything in it.
function(portal_link_layers target)
  set(reached)
  foreach(layer ${ARGN})
    portal_layer_closure(${layer} closure)
    list(APPEND reached ${closure})
  endforeach()
  foreach(layer ${ARGN})
    if(NOT layer IN_LIST reached)
      target_link_libraries(${target} PRIVATE ${layer})
    endif()
  endforeach()
  get_property(static_layers GLOBAL PROPERTY PORTAL_STATIC_LAYERS)
  foreach(layer ${static_layers})
    set_property(TARGET ${target} PROPERTY LINK_LIBRARY_OVERRIDE_${layer} WHOLE_ARCHIVE)
  endforeach()
endfunction()
