find_package(GTest REQUIRED)
include(GoogleTest)

# The tests labelled "concurrency" also run under a thread-sanitizer build;
# this target builds just them.
add_custom_target(qor_concurrency_tests)
# The tests labelled "sanitize" (hostile input, daemons as processes) also run
# under an address- and undefined-behaviour-sanitizer build; this target builds just them.
add_custom_target(qor_sanitize_tests)

# qor_add_test(<name> SOURCES ... [LIBS ...] [LABELS ...] [TIMEOUT s])
# One test program; every test case in it becomes a ctest test.
function(qor_add_test name)
  cmake_parse_arguments(ARG "" "TIMEOUT" "SOURCES;LIBS;LABELS" ${ARGN})
  if(NOT ARG_TIMEOUT)
    set(ARG_TIMEOUT 120)
  endif()
  add_executable(${name} ${ARG_SOURCES})
  target_link_libraries(${name} PRIVATE ${ARG_LIBS} GTest::gmock GTest::gtest_main Threads::Threads)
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
  # of several labels; the labels go onto the discovered tests from a file read
  # after the module's own (a program not built has no tests to label).
  if(ARG_LABELS)
    set(labels_file "${CMAKE_CURRENT_BINARY_DIR}/${name}_labels.cmake")
    file(WRITE "${labels_file}"
      "if(${name}_TESTS)\n"
      "  set_tests_properties(\${${name}_TESTS} PROPERTIES LABELS \"${ARG_LABELS}\")\n"
      "endif()\n")
    set_property(DIRECTORY APPEND PROPERTY TEST_INCLUDE_FILES "${labels_file}")
  endif()
  if("concurrency" IN_LIST ARG_LABELS)
    add_dependencies(qor_concurrency_tests ${name})
  endif()
  if("sanitize" IN_LIST ARG_LABELS)
    add_dependencies(qor_sanitize_tests ${name})
  endif()
endfunction()
