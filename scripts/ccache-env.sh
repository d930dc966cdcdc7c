# Sourced with $root set to the checkout. Compiler cache: paths below the
# checkout are hashed relative to it, so clones and worktrees in other folders
# share results; the shared precompiled header is cacheable once its defines
# and time macros may be trusted.
export CCACHE_BASEDIR="${CCACHE_BASEDIR:-$root}"
export CCACHE_SLOPPINESS="${CCACHE_SLOPPINESS:-pch_defines,time_macros,include_file_mtime,include_file_ctime}"
export CCACHE_NOHASHDIR="${CCACHE_NOHASHDIR:-1}"
