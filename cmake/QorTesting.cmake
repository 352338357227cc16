find_package(GTest REQUIRED)
include(GoogleTest)

# The tests labelled "concurrency" also run under a thread-sanitizer build;
# this target builds just them.
add_custom_target(qor_concurrency_tests)
# The tests labelled "sanitize" (hostile input, daemons as processes) also run
# under an address- and undefined-behaviour-sanitizer build; this target builds just them.
add_custom_target(qor_sanitize_tests)

# Under a sanitizer each test has a folder of its own there, the log path's,
# where every process below the test writes its report as report.<pid>.
set(QOR_SANITIZER_REPORTS "${CMAKE_BINARY_DIR}/SanitizerReports")

# qor_add_test(<name> SOURCES ... [LIBS ...] [LABELS ...] [TIMEOUT s])
# One test program; every test case in it becomes a ctest test, run with the
# sanitizer options (QOR_SANITIZER_OPTIONS) of a sanitizer build. Its main
# (Tests/Support/TestMain.cpp) fails a test on a report below it.
function(qor_add_test name)
  cmake_parse_arguments(ARG "" "TIMEOUT" "SOURCES;LIBS;LABELS" ${ARGN})
  if(NOT ARG_TIMEOUT)
    set(ARG_TIMEOUT 120)
  endif()
  add_executable(${name} ${ARG_SOURCES})
  target_link_libraries(${name} PRIVATE ${ARG_LIBS} GTest::gmock QorTestMain Threads::Threads)
  target_compile_definitions(${name} PRIVATE QOR_TEST_BINARY_DIR="${CMAKE_BINARY_DIR}"
                                             QOR_TEST_SOURCE_DIR="${CMAKE_SOURCE_DIR}")
  # A parameterized case is named by its suite's name generator alone, not
  # followed by the printed value, which can hold addresses.
  gtest_discover_tests(${name}
    NO_PRETTY_VALUES
    DISCOVERY_MODE PRE_TEST
    DISCOVERY_TIMEOUT 60
    PROPERTIES TIMEOUT ${ARG_TIMEOUT})
  # The module hands PROPERTIES on as one flat list, which keeps only the first
  # of several labels or settings; the labels and the sanitizer options go onto
  # the discovered tests from a file read after the module's own (a program not
  # built has no tests).
  set(properties "")
  if(ARG_LABELS)
    string(APPEND properties "  set_tests_properties(\${${name}_TESTS} PROPERTIES LABELS \"${ARG_LABELS}\")\n")
  endif()
  if(QOR_SANITIZER_OPTIONS)
    list(TRANSFORM QOR_SANITIZER_OPTIONS APPEND ":log_path=${QOR_SANITIZER_REPORTS}/\${folder}/report"
         OUTPUT_VARIABLE environment)
    string(APPEND properties
      "  foreach(test IN LISTS ${name}_TESTS)\n"
      "    string(MAKE_C_IDENTIFIER \"\${test}\" folder)\n"
      "    set_tests_properties(\"\${test}\" PROPERTIES ENVIRONMENT \"${environment}\")\n"
      "  endforeach()\n")
  endif()
  if(properties)
    set(properties_file "${CMAKE_CURRENT_BINARY_DIR}/${name}_properties.cmake")
    file(WRITE "${properties_file}" "if(${name}_TESTS)\n${properties}endif()\n")
    set_property(DIRECTORY APPEND PROPERTY TEST_INCLUDE_FILES "${properties_file}")
  endif()
  if("concurrency" IN_LIST ARG_LABELS)
    add_dependencies(qor_concurrency_tests ${name})
  endif()
  if("sanitize" IN_LIST ARG_LABELS)
    add_dependencies(qor_sanitize_tests ${name})
  endif()
endfunction()
