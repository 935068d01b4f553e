# Writes the version and the commit the program names (its --version and the
# first line of its log) into OUT, touching the file only when they change so
# that a build on the same commit compiles nothing again.
# Usage: cmake -DOUT=<file> -DVERSION=<x.y.z> -DSOURCE=<source dir> -P WriteBuildInfo.cmake
execute_process(COMMAND git -C "${SOURCE}" rev-parse --short=12 HEAD
                OUTPUT_VARIABLE commit OUTPUT_STRIP_TRAILING_WHITESPACE
                RESULT_VARIABLE commit_failed ERROR_QUIET)
if(commit_failed OR commit STREQUAL "")
  set(commit "unknown")
else()
  # Changes not committed yet are said, so a log never names a commit that
  # does not hold the code that ran.
  execute_process(COMMAND git -C "${SOURCE}" diff --quiet HEAD --
                  RESULT_VARIABLE dirty ERROR_QUIET)
  if(dirty)
    string(APPEND commit "-modified")
  endif()
endif()
set(text "// Made by tools/buildinfo/WriteBuildInfo.cmake at build time.\n#define KH_BUILD_VERSION \"${VERSION}\"\n#define KH_BUILD_COMMIT \"${commit}\"\n")
file(WRITE "${OUT}.new" "${text}")
file(COPY_FILE "${OUT}.new" "${OUT}" ONLY_IF_DIFFERENT)
file(REMOVE "${OUT}.new")
