# Sourced by the build scripts: whether and how the compiles go through ccache.
# A miss costs ccache's own work on top of the compile: in its default mode a preprocessor pass
# per file (about half again the compile's CPU, measured); in depend mode only hashing the files
# the compiler's dependency list names. On an empty cache every compile misses, so CI (a fresh
# machine each run) compiles without it; PORTAL_CCACHE=ON or OFF decides by hand.
if [ -z "${PORTAL_CCACHE:-}" ]; then
  PORTAL_CCACHE=ON
  [ "${CI:-}" = true ] && PORTAL_CCACHE=OFF
fi
export PORTAL_CCACHE CCACHE_DEPEND=1 CCACHE_BASEDIR=$root CCACHE_NOHASHDIR=1
export CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime
