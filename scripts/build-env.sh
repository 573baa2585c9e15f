# Sourced by the build scripts: compiler cache settings shared by every build.
# ccache may reuse objects built with the precompiled header only with these.
export CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime
export CCACHE_BASEDIR="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
# Objects compiled in another checkout of the same tree are reused: paths under the
# checkout are hashed relative to it, and the working folder is left out of the hash.
export CCACHE_NOHASHDIR=true
