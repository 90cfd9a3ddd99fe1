# Shared compile settings and the one way a folder becomes a library.

add_library(parkade_flags INTERFACE)
# g++ 12 reports std::variant and std::optional members as "maybe uninitialized" at -O2,
# falsely; the check stays on in Debug builds, where it is reliable.
target_compile_options(parkade_flags INTERFACE -Wall -Wextra -Wpedantic -Wshadow=local
  $<$<BOOL:${PARKADE_WERROR}>:-Werror>
  $<$<NOT:$<CONFIG:Debug>>:-Wno-maybe-uninitialized>)
target_include_directories(parkade_flags INTERFACE ${PROJECT_SOURCE_DIR})
target_compile_definitions(parkade_flags INTERFACE PARKADE_DATA_DIR="${PROJECT_SOURCE_DIR}/data")

if(PARKADE_SANITIZE)
  string(REPLACE ";" "," _san "${PARKADE_SANITIZE}")
  target_compile_options(parkade_flags INTERFACE -fsanitize=${_san} -fno-omit-frame-pointer
    -fno-sanitize-recover=undefined)
  target_link_options(parkade_flags INTERFACE -fsanitize=${_san})
endif()

# parkade_module(NAME DIR [DEPS targets...])
# Builds every .cpp directly in DIR into a static library NAME.
function(parkade_module name dir)
  cmake_parse_arguments(M "" "" "DEPS" ${ARGN})
  file(GLOB _src CONFIGURE_DEPENDS ${dir}/*.cpp)
  add_library(${name} STATIC ${_src})
  target_link_libraries(${name} PUBLIC parkade_flags ${M_DEPS})
  set_property(GLOBAL APPEND PROPERTY PARKADE_LIBS ${name})
endfunction()

# Every library made by parkade_module so far, lowest layer first (for content, app, tests).
function(parkade_all_libs out)
  get_property(_libs GLOBAL PROPERTY PARKADE_LIBS)
  set(${out} ${_libs} PARENT_SCOPE)
endfunction()

# parkade_test(NAME DIR [DEPS targets...] [LABELS labels...])
# One GoogleTest executable from every .cpp in DIR, each test registered with ctest.
function(parkade_test name dir)
  cmake_parse_arguments(T "" "" "DEPS;LABELS" ${ARGN})
  file(GLOB _src CONFIGURE_DEPENDS ${dir}/*.cpp)
  if(NOT _src)
    message(STATUS "${name}: no test sources yet")
    return()
  endif()
  add_executable(${name} ${_src})
  target_link_libraries(${name} PRIVATE parkade_flags ${T_DEPS} GTest::gtest GTest::gtest_main
    GTest::gmock)
  target_compile_definitions(${name} PRIVATE PARKADE_SOURCE_DIR="${PROJECT_SOURCE_DIR}"
    PARKADE_BINARY_DIR="${PROJECT_BINARY_DIR}")
  # gtest_discover_tests writes labels unquoted, so a test gets one label: "tsan" for the
  # threaded suites, else the first one given.
  if("tsan" IN_LIST T_LABELS)
    set(_label tsan)
  elseif(T_LABELS)
    list(GET T_LABELS 0 _label)
  else()
    set(_label unit)
  endif()
  gtest_discover_tests(${name} DISCOVERY_TIMEOUT 60 PROPERTIES
    LABELS ${_label} ENVIRONMENT "PARKADE_DATA=${PROJECT_SOURCE_DIR}/data"
    FIXTURES_REQUIRED parkade_temp)
  # Threaded tests also run in the ThreadSanitizer build, which builds only them.
  if("tsan" IN_LIST T_LABELS)
    add_dependencies(tsan_tests ${name})
  endif()
endfunction()

if(NOT TARGET tsan_tests)
  add_custom_target(tsan_tests)
endif()
