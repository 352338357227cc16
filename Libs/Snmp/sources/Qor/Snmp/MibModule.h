/*
 * Declares the C entry points of the MIB module with X-macros. QOR_SNMP_SCALARS lists 28 scalar
 * objects and QOR_SNMP_TABLES lists seven tables, and each list is expanded once with a declaring
 * macro. A name added to a list gets its declarations here, while the functions themselves still
 * have to be defined in a source file. The net-snmp headers come first because the declared
 * signatures use the agent's handler, registration and request types.
 */
#pragma once

#include <net-snmp/net-snmp-config.h>
#include <net-snmp/net-snmp-includes.h>
#include <net-snmp/agent/net-snmp-agent-includes.h>

// Entry points of the MIB objects under 1.3.6.1.4.1.8642.3.5.1.
#define QOR_SNMP_SCALARS(X)                                                                                            \
    X(qorSwitchZarnUboNbEthernetInterfaces)                                                                            \
    X(qorSwitchZarnUboNbPRSInterfaces)                                                                                 \
    X(qorSwitchZarnUboNbPTPs)                                                                                          \
    X(qorSwitchZarnUboLLDPLocalChassisId)                                                                              \
    X(qorSwitchZarnUboLLDPLocalManufacturer)                                                                           \
    X(qorSwitchZarnUboLLDPLocalDeviceName)                                                                             \
    X(qorSwitchZarnUboLLDPLocalIPManagementAddress)                                                                    \
    X(qorSwitchZarnUboLLDPLocalDeviceVersion)                                                                          \
    X(qorSwitchZarnUboLLDPLocalSerialNumber)                                                                           \
    X(qorSwitchZarnUboNbHardwareInfos)                                                                                 \
    X(qorSwitchZarnUboConfigCurrentConfigName)                                                                         \
    X(qorSwitchZarnUboConfigCurrentConfigState)                                                                        \
    X(qorSwitchZarnUboNbLAGInterfaces)                                                                                 \
    X(qorSwitchZarnUboLAG1InterfaceName)                                                                               \
    X(qorSwitchZarnUboLAG1InterfaceStatus)                                                                             \
    X(qorSwitchZarnUboLAG1InterfaceVlanId)                                                                             \
    X(qorSwitchZarnUboLAG1InterfaceVlanIds)                                                                            \
    X(qorSwitchZarnUboLAG1InterfaceNbEthernetPorts)                                                                    \
    X(qorSwitchZarnUboLAG2InterfaceName)                                                                               \
    X(qorSwitchZarnUboLAG2InterfaceStatus)                                                                             \
    X(qorSwitchZarnUboLAG2InterfaceVlanId)                                                                             \
    X(qorSwitchZarnUboLAG2InterfaceVlanIds)                                                                            \
    X(qorSwitchZarnUboLAG2InterfaceNbEthernetPorts)                                                                    \
    X(qorSwitchZarnUboLAG3InterfaceName)                                                                               \
    X(qorSwitchZarnUboLAG3InterfaceStatus)                                                                             \
    X(qorSwitchZarnUboLAG3InterfaceVlanId)                                                                             \
    X(qorSwitchZarnUboLAG3InterfaceVlanIds)                                                                            \
    X(qorSwitchZarnUboLAG3InterfaceNbEthernetPorts)

// The seven names match the seven table contexts defined in the dataset sources, and each of those
// sources passes the same name to QOR_SNMP_TABLE_ENTRY_POINTS.
#define QOR_SNMP_TABLES(X)                                                                                             \
    X(qorSwitchZarnUboEthernetInterfacesTable)                                                                         \
    X(qorSwitchZarnUboPRSInterfacesTable)                                                                              \
    X(qorSwitchZarnUboPTPsTable)                                                                                       \
    X(qorSwitchZarnUboHardwareInfosTable)                                                                              \
    X(qorSwitchZarnUboLAG1InterfaceEthernetPortsTable)                                                                 \
    X(qorSwitchZarnUboLAG2InterfaceEthernetPortsTable)                                                                 \
    X(qorSwitchZarnUboLAG3InterfaceEthernetPortsTable)

// Each scalar gets an init_ function and a handle_ function. The handler takes the four arguments
// of a net-snmp node handler (handler, registration, agent request info, request list) and returns
// an int, the signature the agent calls handlers with.
#define QOR_SNMP_DECLARE_SCALAR(name)                                                                                  \
    void init_##name();                                                                                                \
    int handle_##name(netsnmp_mib_handler*, netsnmp_handler_registration*, netsnmp_agent_request_info*,                \
                      netsnmp_request_info*);
// Tables get four functions: init_, initialize_table_, shutdown_ and a handler. The table
// handler's name is the table name followed by _handler instead of the handle_ prefix used for
// scalars, while its signature matches the scalar handler's.
#define QOR_SNMP_DECLARE_TABLE(name)                                                                                   \
    void init_##name();                                                                                                \
    void initialize_table_##name();                                                                                    \
    void shutdown_##name();                                                                                            \
    int name##_handler(netsnmp_mib_handler*, netsnmp_handler_registration*, netsnmp_agent_request_info*,               \
                       netsnmp_request_info*);

// Expanding both lists here declares every function at global scope. The declaring macros are then
// undefined so that they do not leak into files that include this header.
QOR_SNMP_SCALARS(QOR_SNMP_DECLARE_SCALAR)
QOR_SNMP_TABLES(QOR_SNMP_DECLARE_TABLE)

#undef QOR_SNMP_DECLARE_SCALAR
#undef QOR_SNMP_DECLARE_TABLE
