# The tests' temporary folder, as a ctest fixture: "prepare" empties it before the first test,
# "check" fails if anything is left in it after the last one (a test that did not clean up).
# The test presets point TMPDIR and TEST_TMPDIR at it; run another way, the check is skipped.
#   cmake -DMODE=prepare|check -DFOLDER=<dir> -P temp_folder.cmake
if(NOT "$ENV{TMPDIR}" STREQUAL "${FOLDER}")
  message("TMPDIR is not the tests' own folder (${FOLDER}): nothing to check")
  if(MODE STREQUAL "check")
    message("SKIPPED")
  endif()
  return()
endif()
if(MODE STREQUAL "prepare")
  file(REMOVE_RECURSE "${FOLDER}")
  file(MAKE_DIRECTORY "${FOLDER}")
elseif(MODE STREQUAL "check")
  file(GLOB _left RELATIVE "${FOLDER}" "${FOLDER}/*")
  if(_left)
    list(JOIN _left "\n  " _names)
    message(FATAL_ERROR "the tests left these in the temporary folder:\n  ${_names}")
  endif()
endif()
