# Tests of the application services facade, over the shared fake backend.
set(QOR_FACADE_TEST_DIR ${CMAKE_CURRENT_LIST_DIR}/Facade)
set(QOR_FACADE_TEST_SUPPORT ${QOR_FACADE_TEST_DIR}/FacadeTestSupport.cpp)

qor_add_test(FacadeTraceTextTest
  SOURCES ${QOR_FACADE_TEST_DIR}/TraceTextTest.cpp
  LIBS QorApplicationServices)

qor_add_test(FacadeTraceTest
  SOURCES ${QOR_FACADE_TEST_DIR}/FacadeTraceTest.cpp ${QOR_FACADE_TEST_SUPPORT}
  LIBS QorApplicationServices QorManagementCommands QorTestSupport)

qor_add_test(FacadeBehaviourTest
  SOURCES ${QOR_FACADE_TEST_DIR}/FacadeBehaviourTest.cpp ${QOR_FACADE_TEST_SUPPORT}
  LIBS QorApplicationServices QorManagementCommands QorTestSupport)

qor_add_test(FacadeShutdownTest
  SOURCES ${QOR_FACADE_TEST_DIR}/FacadeShutdownTest.cpp ${QOR_FACADE_TEST_SUPPORT}
  LIBS QorApplicationServices QorManagementCommands QorTestSupport
  LABELS concurrency)
