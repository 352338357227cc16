# Tests of the application services facade. The fake backend and the recording
# logger are those of the domain command tests.
set(QOR_FACADE_TEST_DIR ${CMAKE_CURRENT_LIST_DIR}/Facade)
set(QOR_DOMAIN_TEST_DIR ${CMAKE_SOURCE_DIR}/Tests/Domain/Manager)
set(QOR_FACADE_TEST_SUPPORT
  ${QOR_FACADE_TEST_DIR}/FacadeTestSupport.cpp
  ${QOR_DOMAIN_TEST_DIR}/FakeBackend.cpp)

qor_add_test(FacadeTraceTextTest
  SOURCES ${QOR_FACADE_TEST_DIR}/TraceTextTest.cpp
  LIBS QorApplicationServices)

qor_add_test(FacadeTraceTest
  SOURCES ${QOR_FACADE_TEST_DIR}/FacadeTraceTest.cpp ${QOR_FACADE_TEST_SUPPORT}
  LIBS QorApplicationServices QorManagementCommands)
target_include_directories(FacadeTraceTest PRIVATE ${QOR_DOMAIN_TEST_DIR})

qor_add_test(FacadeBehaviourTest
  SOURCES ${QOR_FACADE_TEST_DIR}/FacadeBehaviourTest.cpp ${QOR_FACADE_TEST_SUPPORT}
  LIBS QorApplicationServices QorManagementCommands)
target_include_directories(FacadeBehaviourTest PRIVATE ${QOR_DOMAIN_TEST_DIR})

qor_add_test(FacadeShutdownTest
  SOURCES ${QOR_FACADE_TEST_DIR}/FacadeShutdownTest.cpp ${QOR_FACADE_TEST_SUPPORT}
  LIBS QorApplicationServices QorManagementCommands
  LABELS concurrency)
target_include_directories(FacadeShutdownTest PRIVATE ${QOR_DOMAIN_TEST_DIR})
