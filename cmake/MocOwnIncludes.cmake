# moc reads every header a header includes, as far as its include paths reach: for our headers
# that meant Qt's and the standard library's again for each of about a thousand headers, most of
# automoc's CPU. Its output needs only our own headers (the interfaces Q_INTERFACES names and
# the like), so every target's moc runs through a wrapper that keeps the include paths inside the
# source and build trees and drops the rest. A class with Q_INTERFACES may name an interface that
# Qt declares, so its header keeps them all.
# automoc runs moc again for every header of every target when moc (the wrapper) is newer than
# its output, so each configure replaces the wrapper only when its text changes.
set(portal_moc_wrapper ${CMAKE_BINARY_DIR}/moc-own-includes)
get_target_property(portal_moc Qt6::moc LOCATION)
file(WRITE ${portal_moc_wrapper}.new "#!/usr/bin/env bash
grep -q Q_INTERFACES \"\${@: -1}\" && exec \"${portal_moc}\" \"$@\"
args=()
for arg; do
  case $arg in
    -I\"${CMAKE_SOURCE_DIR}\"/*|-I\"${CMAKE_SOURCE_DIR}\"|-I\"${CMAKE_BINARY_DIR}\"/*|-I\"${CMAKE_BINARY_DIR}\") args+=(\"$arg\") ;;
    -I*) ;;
    *) args+=(\"$arg\") ;;
  esac
done
exec \"${portal_moc}\" \"\${args[@]}\"
")
execute_process(COMMAND ${CMAKE_COMMAND} -E copy_if_different ${portal_moc_wrapper}.new ${portal_moc_wrapper}
  COMMAND_ERROR_IS_FATAL ANY)
file(CHMOD ${portal_moc_wrapper} PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE
  WORLD_READ WORLD_EXECUTE)

function(portal_moc_own_includes_in dir)
  get_property(targets DIRECTORY ${dir} PROPERTY BUILDSYSTEM_TARGETS)
  foreach(target IN LISTS targets)
    get_target_property(automoc ${target} AUTOMOC)
    if(automoc)
      set_target_properties(${target} PROPERTIES AUTOMOC_EXECUTABLE ${portal_moc_wrapper})
    endif()
  endforeach()
  get_property(subdirs DIRECTORY ${dir} PROPERTY SUBDIRECTORIES)
  foreach(subdir IN LISTS subdirs)
    portal_moc_own_includes_in(${subdir})
  endforeach()
endfunction()

# Run once every target exists.
cmake_language(DEFER DIRECTORY ${CMAKE_SOURCE_DIR} CALL portal_moc_own_includes_in ${CMAKE_SOURCE_DIR})
