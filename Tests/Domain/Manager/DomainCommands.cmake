# Tests of the command processor and the domain commands.
qor_add_test(CommandProcessorTest
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/CommandProcessorTest.cpp
  LIBS QorDomainManager QorTestSupport
  LABELS concurrency)

qor_add_test(DomainCommandsTest
  SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/DomainCommandsTest.cpp
    ${CMAKE_CURRENT_LIST_DIR}/CommandCases.cpp
  LIBS QorDomainManager QorTestSupport
  LABELS concurrency)

qor_add_test(DomainCommandBaseTest
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/CommandTest.cpp
  LIBS QorDomainManager)

qor_add_test(GeneralPurposeCommandsTest
  SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/GeneralPurposeCommandsTest.cpp
  LIBS QorDomainManager QorTestSupport
  LABELS concurrency)
