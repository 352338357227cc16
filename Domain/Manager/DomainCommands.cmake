# The command processor and the domain commands of the switch features.
set(QOR_DOMAIN_MANAGER_DIR ${CMAKE_CURRENT_LIST_DIR}/sources/Qor/ZarnUboSwitch/Domain/Manager)

# One source per domain command, in the directory of its feature.
set(QOR_DOMAIN_COMMANDS
  GeneralPurpose/DomainGetVersionCommand
  GeneralPurpose/DomainBoardUpdaterCommand
  GeneralPurpose/DomainRebootCommand
  GeneralPurpose/DomainSetUserFlagsCommand
  Mirroring/DomainAddMirroringSessionCommand
  Mirroring/DomainDeleteAllMirroringSessionsCommand
)
list(TRANSFORM QOR_DOMAIN_COMMANDS PREPEND ${QOR_DOMAIN_MANAGER_DIR}/Commands/)
list(TRANSFORM QOR_DOMAIN_COMMANDS APPEND .cpp)

qor_add_library(QorDomainManager STATIC
  SOURCES
    ${QOR_DOMAIN_MANAGER_DIR}/ApplianceServices.cpp
    ${QOR_DOMAIN_MANAGER_DIR}/CommandProcessor.cpp
    ${QOR_DOMAIN_MANAGER_DIR}/Commands/Command.cpp
    ${QOR_DOMAIN_COMMANDS}
  LIBS QorDomainModel QorWorker QorLoggingLoader Threads::Threads)
