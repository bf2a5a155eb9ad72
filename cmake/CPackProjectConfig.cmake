# Read by cpack as it packages. Every file and archive member in the package carries the release's
# time from the changelog, not the time of the build, so that the same sources give the same bytes
# wherever and whenever they are packaged. A time set from outside (Debian's tools set one) wins.
if(NOT DEFINED ENV{SOURCE_DATE_EPOCH})
  execute_process(
    COMMAND dpkg-parsechangelog -l "${CPACK_ZYMORA_CHANGELOG}" -STimestamp
    OUTPUT_VARIABLE release_time
    OUTPUT_STRIP_TRAILING_WHITESPACE
    RESULT_VARIABLE failed)
  if(failed OR NOT release_time MATCHES "^[0-9]+$")
    message(FATAL_ERROR "cannot read the release time from ${CPACK_ZYMORA_CHANGELOG}")
  endif()
  set(ENV{SOURCE_DATE_EPOCH} "${release_time}")
endif()
