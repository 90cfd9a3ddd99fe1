# Every test name that ctest prints is readable and the same in every build: parameterised
# suites name their cases (a name generator) and print their parameters (a PrintTo), so no
# name is a byte dump with heap addresses or a bare case number.
#   cmake -DBUILD=<build dir> -P test_names.cmake
execute_process(COMMAND ${CMAKE_CTEST_COMMAND} -N WORKING_DIRECTORY ${BUILD}
  OUTPUT_VARIABLE _out RESULT_VARIABLE _rc)
if(NOT _rc EQUAL 0)
  message(FATAL_ERROR "ctest -N failed in ${BUILD}")
endif()
string(REGEX MATCHALL "Test +#[0-9]+: [^\n]*" _lines "${_out}")
set(_bad "")
foreach(_line IN LISTS _lines)
  string(REGEX REPLACE "^Test +#[0-9]+: " "" _name "${_line}")
  string(REGEX REPLACE "  # GetParam\\(\\) = .*$" "" _case "${_name}")
  if(_name MATCHES "byte object" OR _case MATCHES "/[0-9]+$")
    list(APPEND _bad "${_name}")
  endif()
endforeach()
list(LENGTH _lines _count)
if(_count EQUAL 0)
  message(FATAL_ERROR "ctest -N listed no tests in ${BUILD}")
endif()
if(_bad)
  list(LENGTH _bad _n)
  list(JOIN _bad "\n  " _names)
  message(FATAL_ERROR "${_n} test names are not readable (give the suite a name generator "
    "and a PrintTo for its parameter):\n  ${_names}")
endif()
