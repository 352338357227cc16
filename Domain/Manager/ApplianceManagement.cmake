# Board update, log extraction and network management of the appliance itself.
set(QOR_APPLIANCE_DIR ${CMAKE_CURRENT_LIST_DIR}/sources/Qor/ZarnUboSwitchManager)
qor_add_library(QorApplianceManagement STATIC
  SOURCES
    ${QOR_APPLIANCE_DIR}/ArchiveListing.cpp
    ${QOR_APPLIANCE_DIR}/BoardUpdaterFactory.cpp
    ${QOR_APPLIANCE_DIR}/BoardUpdaterFactoryAdapter.cpp
    ${QOR_APPLIANCE_DIR}/BoardUpdaterFromFile.cpp
    ${QOR_APPLIANCE_DIR}/BoardUpdaterFromImageArchive.cpp
    ${QOR_APPLIANCE_DIR}/BoardUpdaterFromZip.cpp
    ${QOR_APPLIANCE_DIR}/CommandRunner.cpp
    ${QOR_APPLIANCE_DIR}/ErrorReport.cpp
    ${QOR_APPLIANCE_DIR}/FileOperations.cpp
    ${QOR_APPLIANCE_DIR}/LogExtractor.cpp
    ${QOR_APPLIANCE_DIR}/LogExtractorSubTasks.cpp
    ${QOR_APPLIANCE_DIR}/NetworkManagement.cpp
    ${QOR_APPLIANCE_DIR}/NetworkReboot.cpp
    ${QOR_APPLIANCE_DIR}/PrivateFolder.cpp
  LIBS QorDomainModel QorNetApi QorSystemTools QorTaskManager QorFileSystem QorLoggingLoader)

# The nine management domain commands served by the manager itself.
set(QOR_MANAGEMENT_COMMANDS_DIR ${CMAKE_CURRENT_LIST_DIR}/sources/Qor/ZarnUboSwitch/Domain/Manager/Commands/Management)
set(QOR_MANAGEMENT_COMMANDS
  DomainExtractLogCommand
  DomainSetHostnameCommand
  DomainGetIpAddressCommand
  DomainGetTaskIdsCommand
  DomainGetTaskCommand
  DomainRestartNetworkCommand
  DomainGetHostnameCommand
  DomainSetIpAddressCommand
  DomainSetTaskActionCommand
)
list(TRANSFORM QOR_MANAGEMENT_COMMANDS PREPEND ${QOR_MANAGEMENT_COMMANDS_DIR}/)
list(TRANSFORM QOR_MANAGEMENT_COMMANDS APPEND .cpp)
qor_add_library(QorManagementCommands STATIC
  SOURCES ${QOR_MANAGEMENT_COMMANDS}
  LIBS QorDomainManager QorApplianceManagement QorTaskManager)
