# A logging library that records every line, so that the tests see the logger
# names, texts and source files of the business commands.
add_library(QorBusinessTestRecordingLogger SHARED ${CMAKE_CURRENT_LIST_DIR}/RecordingLoggingLibrary.cpp)
target_link_libraries(QorBusinessTestRecordingLogger PRIVATE QorLoggingInterfaces)

# The domain tests' fake backend and gate are reused as they are.
set(QOR_DOMAIN_MANAGER_TESTS_DIR ${CMAKE_SOURCE_DIR}/Tests/Domain/Manager)

qor_add_test(BusinessCommandFrameworkTest
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/CommandFrameworkTest.cpp
  LIBS QorBusinessCommands ${CMAKE_DL_LIBS}
  LABELS concurrency)

qor_add_test(BusinessCommandsTest
  SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/BusinessCommandsTest.cpp
    ${QOR_DOMAIN_MANAGER_TESTS_DIR}/FakeBackend.cpp
  LIBS QorBusinessCommands ${CMAKE_DL_LIBS}
  LABELS concurrency)

foreach(test BusinessCommandFrameworkTest BusinessCommandsTest)
  target_include_directories(${test} PRIVATE ${CMAKE_CURRENT_LIST_DIR} ${QOR_DOMAIN_MANAGER_TESTS_DIR})
  target_compile_definitions(${test} PRIVATE
    QOR_RECORDING_LOGGER_PATH="$<TARGET_FILE:QorBusinessTestRecordingLogger>")
  add_dependencies(${test} QorBusinessTestRecordingLogger)
endforeach()
