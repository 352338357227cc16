# The application services facade: one operation per API call, each running
# one business command, with its call trace on standard output.
set(QOR_FACADE_DIR ${CMAKE_CURRENT_LIST_DIR}/sources/Qor/ZarnUboSwitch/ApplicationServices)
qor_add_library(QorApplicationServices STATIC
  SOURCES
    ${QOR_FACADE_DIR}/ApplicationServices.cpp
    ${QOR_FACADE_DIR}/CallTrace.cpp
    ${QOR_FACADE_DIR}/TraceText.cpp
  LIBS QorBusinessCommands QorDomainManager QorTaskManager QorDomainModel QorLoggingLoader)
