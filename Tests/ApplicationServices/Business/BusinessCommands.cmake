# A logging library that records every line, so that the tests see the logger
# names, texts and source files of the business commands.
add_library(QorBusinessTestRecordingLogger SHARED ${CMAKE_CURRENT_LIST_DIR}/RecordingLoggingLibrary.cpp)
target_link_libraries(QorBusinessTestRecordingLogger PRIVATE QorLoggingInterfaces)
# Only the header-only recording logger of the test support library.
target_include_directories(QorBusinessTestRecordingLogger PRIVATE ${CMAKE_SOURCE_DIR}/Tests)

qor_add_test(BusinessCommandFrameworkTest
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/CommandFrameworkTest.cpp
  LIBS QorBusinessCommands QorTestSupport ${CMAKE_DL_LIBS}
  LABELS concurrency)

qor_add_test(BusinessCommandsTest
  SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/BusinessCommandsTest.cpp
  LIBS QorBusinessCommands QorTestSupport ${CMAKE_DL_LIBS}
  LABELS concurrency)

foreach(test BusinessCommandFrameworkTest BusinessCommandsTest)
  target_include_directories(${test} PRIVATE ${CMAKE_CURRENT_LIST_DIR})
  target_compile_definitions(${test} PRIVATE
    QOR_RECORDING_LOGGER_PATH="$<TARGET_FILE:QorBusinessTestRecordingLogger>")
  add_dependencies(${test} QorBusinessTestRecordingLogger)
endforeach()
