# One static library per layer, its sources found by folder so that adding a class needs no
# edit here. A layer with no sources yet is an interface library carrying its dependencies.
# A layer's folder may hold the folder of a layer declared before it (Core holds Core/Model):
# those files belong to the earlier layer only. Each layer's folder and dependencies are also
# recorded for the layer check (portal_layer_check).
set(PORTAL_PCH ${CMAKE_SOURCE_DIR}/src/PortalPch.h)
# The layers that draw (marked UI) and the tests precompile also the Qt GUI headers
# that Platform/UI/View.h and the cells bring to nearly every screen file: parsing them was about a
# fifth of such a file's compile.
set(PORTAL_UI_PCH <QCache> <QColor> <QFont> <QImage> <QMap> <QMutex> <QPainter> <QPainterPath> <QSet>
  <QTransform> <QUrl> <QWidget>)

# The files of src/<dir> that no earlier layer claims.
function(portal_layer_files dir pattern out)
  file(GLOB_RECURSE files CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/src/${dir}/${pattern})
  get_property(claimed GLOBAL PROPERTY PORTAL_LAYER_DIRS)
  foreach(other ${claimed})
    list(FILTER files EXCLUDE REGEX "^${CMAKE_SOURCE_DIR}/src/${other}/")
  endforeach()
  set(${out} ${files} PARENT_SCOPE)
endfunction()

function(portal_layer name)
  cmake_parse_arguments(L "UI" "DIR" "DEPS" ${ARGN})
  portal_layer_files(${L_DIR} "*.cpp" sources)
  portal_layer_files(${L_DIR} "*.h" headers)
  set_property(GLOBAL APPEND PROPERTY PORTAL_LAYER_DIRS ${L_DIR})
  set(layer_deps)
  foreach(dep ${L_DEPS})
    if(NOT dep MATCHES "::")
      list(APPEND layer_deps ${dep})
    endif()
  endforeach()
  list(JOIN layer_deps "," layer_deps)
  set_property(GLOBAL APPEND PROPERTY PORTAL_LAYER_TABLE "${name}|${L_DIR}|${layer_deps}")
  if(sources)
    add_library(${name} STATIC ${sources} ${headers})
    target_include_directories(${name} PUBLIC ${CMAKE_SOURCE_DIR}/src)
    target_link_libraries(${name} PUBLIC ${L_DEPS})
    target_precompile_headers(${name} PRIVATE ${PORTAL_PCH})
    if(L_UI)
      target_precompile_headers(${name} PRIVATE ${PORTAL_UI_PCH})
    endif()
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
  if(PORTAL_CTEST_EACH_TEST)
    gtest_discover_tests(${target} DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 60
      PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen" TIMEOUT 120)
  else()
    portal_test_suites(${target})
  endif()
endfunction()

# The ctest entries of a test program, batches of its test suites (cmake/TestSuitesDiscover.cmake),
# listed when ctest starts and again only after the program or these settings changed.
function(portal_test_suites target)
  set(prefix ${CMAKE_CURRENT_BINARY_DIR}/${target})
  set(script ${CMAKE_SOURCE_DIR}/cmake/TestSuitesDiscover.cmake)
  file(GENERATE OUTPUT ${prefix}_suites_include.cmake CONTENT "\
if(EXISTS [==[$<TARGET_FILE:${target}>]==])
  if(NOT EXISTS [==[${prefix}_suites.cmake]==] OR
     NOT [==[${prefix}_suites.cmake]==] IS_NEWER_THAN [==[$<TARGET_FILE:${target}>]==] OR
     NOT [==[${prefix}_suites.cmake]==] IS_NEWER_THAN [==[${script}]==] OR
     NOT [==[${prefix}_suites.cmake]==] IS_NEWER_THAN [==[${prefix}_suites_include.cmake]==])
    include([==[${script}]==])
    portal_test_suites_discover(PROGRAM [==[$<TARGET_FILE:${target}>]==] NAME ${target}
      WORKING_DIR [==[${CMAKE_CURRENT_BINARY_DIR}]==] CTEST_FILE [==[${prefix}_suites.cmake]==]
      ENVIRONMENT QT_QPA_PLATFORM=offscreen TIMEOUT 120 TIMEOUT_CAP 900 BATCH 24)
  endif()
  include([==[${prefix}_suites.cmake]==])
else()
  add_test(${target}_NOT_BUILT ${target}_NOT_BUILT)
endif()
")
  set_property(DIRECTORY APPEND PROPERTY TEST_INCLUDE_FILES ${prefix}_suites_include.cmake)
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

# The ctest test that fails on any include of src/ that reaches a layer its own layer may not
# use. It reads the table the portal_layer lines recorded, so those lines stay the one place
# that says which layer may use which. CHAIN_LIMITS <layer>=<count>... caps how many of a
# layer's top folders one chain of includes between them may pass through.
function(portal_layer_check test)
  cmake_parse_arguments(PARSE_ARGV 1 arg "" "" "CHAIN_LIMITS")
  list(JOIN arg_CHAIN_LIMITS "," chain_limits)
  get_property(table GLOBAL PROPERTY PORTAL_LAYER_TABLE)
  list(JOIN table "\n" text)
  set(table_file ${CMAKE_BINARY_DIR}/portal_layers.txt)
  file(CONFIGURE OUTPUT ${table_file} CONTENT "${text}\n")
  set(script ${CMAKE_SOURCE_DIR}/cmake/CheckLayers.cmake)
  add_test(NAME ${test} COMMAND ${CMAKE_COMMAND} -DLAYERS=${table_file}
    -DSOURCES=${CMAKE_SOURCE_DIR}/src -DCHAIN_LIMITS=${chain_limits} -P ${script})
  # The check itself finds exactly the two wrong includes of its small sample tree...
  set(fixture ${CMAKE_SOURCE_DIR}/cmake/LayerCheckFixture)
  add_test(NAME ${test}FindsUpwardIncludes COMMAND ${CMAKE_COMMAND} -DLAYERS=${fixture}/layers.txt
    -DSOURCES=${fixture}/src -P ${script})
  set_tests_properties(${test}FindsUpwardIncludes PROPERTIES PASS_REGULAR_EXPRESSION
    "2 includes go up[^\n]*\n+ *src/Low/Base.h \\(Low\\) includes Top/Screen.h \\(Top\\)\n *src/Top/Mid/Record.h \\(Mid\\) includes Top/Screen.h \\(Top\\)")
  # ... and its one folder loop, Feed and Search inside Top, and no other.
  add_test(NAME ${test}FindsFolderLoops COMMAND ${CMAKE_COMMAND} -DLAYERS=${fixture}/layers.txt
    -DSOURCES=${fixture}/src -P ${script})
  set_tests_properties(${test}FindsFolderLoops PROPERTIES PASS_REGULAR_EXPRESSION
    "in a loop \\(1\\):\n+ *src/Top: Feed, Search\n *Feed -> Search: src/Top/Feed/FeedScreen.h includes Top/Search/SearchBar.h\n *Search -> Feed: src/Top/Search/SearchBar.h includes Top/Feed/List/Row.h\n*$")
  # ... and a chain of three folders where two are allowed, naming one include of each step.
  set(chain_fixture ${CMAKE_SOURCE_DIR}/cmake/LayerChainFixture)
  add_test(NAME ${test}FindsLongChains COMMAND ${CMAKE_COMMAND} -DLAYERS=${chain_fixture}/layers.txt
    -DSOURCES=${chain_fixture}/src -DCHAIN_LIMITS=Screens=2 -P ${script})
  set_tests_properties(${test}FindsLongChains PROPERTIES PASS_REGULAR_EXPRESSION
    "src/Screens \\(at most 2, 3\\): Shop -> Forum -> Shared\n *Shop -> Forum: src/Screens/Shop/ShopComments.h includes Screens/Forum/ForumList.h\n *Forum -> Shared: src/Screens/Forum/ForumList.h includes Screens/Shared/CommentCell.h")
endfunction()
