# Board update, log extraction, network management and the management commands.
set(QOR_APPLIANCE_TEST_DIR ${CMAKE_CURRENT_LIST_DIR}/Appliance)
qor_add_test(NetworkManagementTest
  SOURCES ${QOR_APPLIANCE_TEST_DIR}/NetworkManagementTest.cpp
  LIBS QorApplianceManagement)

qor_add_test(BoardUpdateTest
  SOURCES ${QOR_APPLIANCE_TEST_DIR}/BoardUpdateTest.cpp
  LIBS QorApplianceManagement
  LABELS sanitize)

qor_add_test(LogExtractorTest
  SOURCES ${QOR_APPLIANCE_TEST_DIR}/LogExtractorTest.cpp
  LIBS QorApplianceManagement
  LABELS concurrency sanitize)

qor_add_test(ManagementCommandsTest
  SOURCES ${QOR_APPLIANCE_TEST_DIR}/ManagementCommandsTest.cpp
  LIBS QorManagementCommands)
