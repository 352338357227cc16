/*
 * Collects, as X-macro tables, each type the switch and management APIs pass through
 * serialization, paired with its converter, plus the container aliases the tables name. A caller
 * defines a macro of three parameters and passes it to QOR_WIRE_ARGUMENT_TYPES,
 * QOR_WIRE_ENUM_TYPES or QOR_WIRE_RESULT_TYPES to get one expansion per row. The argument table
 * puts the wire type first and the result table the domain type first, so one X macro cannot serve
 * both without swapping its first two parameters. Several domain types appear as a single record
 * and as a list or map, and Dto::ModuleVersion has two wire enums.
 */
#pragma once

#include "Qor/ZarnUboSwitch/Domain/Common/Guid.h"
#include "Qor/ZarnUboSwitch/Domain/Dto/ChangeMode.h"
#include "Qor/ZarnUboSwitch/Domain/Dto/ConfigType.h"
#include "Qor/ZarnUboSwitch/Domain/Dto/IfStatus.h"
#include "Qor/ZarnUboSwitch/Domain/Dto/ModuleVersion.h"
#include "Qor/ZarnUboSwitch/Domain/Dto/PrsPath.h"
#include "Qor/ZarnUboSwitch/Domain/Dto/PrsState.h"
#include "Qor/ZarnUboSwitch/Domain/Dto/TargetLocation.h"
#include "Qor/ZarnUboSwitch/Domain/Dto/TaskAction.h"
#include "Qor/ZarnUboSwitchService/Service/Serialization/Thrift/DomainNamespaces.h"
#include "Qor/ZarnUboSwitchService/Service/Serialization/Thrift/Management/ZarnApiTypes.h"
#include "Qor/ZarnUboSwitchService/Service/Serialization/Thrift/SwitchApiTypes.h"

#include <map>
#include <string>
#include <vector>

// The records are only named here: a handler includes those it converts.
namespace Qor::ZarnUboSwitch::Domain::Dto
{
// Results only, as CageInfoList.
class CageInfo;
// Argument as a single record; result both single and as a list.
class ConfigFile;
// Results only, as per-interface vectors in EthCntMap.
class EthCnt;
// Arguments only.
class EthConfig;
// Results only, as EthInfoList.
class EthInfo;
// Results only, as per-interface vectors in EthStatMap.
class EthStat;
// Arguments only, in the first row.
class Header;
// Results only, as HwDescList.
class HwDesc;
// Results only, as a single record.
class HwInfo;
// Both tables pair it with QorZarnAPI::IPAddress_t and Management::IPAddressConverter.
// McRouteKeyConverter and OutFlowConverter call the IPAddressConverter in Serialization::Thrift
// instead.
class IPAddress;
// Results only, in a map keyed by string.
class IfInfo;
// Arguments only.
class IfIpConfig;
// Single record in both tables; the wire name starts in lowercase, lldpConfig_t.
class LldpConfig;
// Results only, as a list of lldpInfo_t.
class LldpInfo;
// Argument single and as a list, result as a list, all through McRouteConverter.
class McRoute;
// Arguments only, single.
class McRouteKey;
// Argument single, result as a list.
class MirroringSession;
// Arguments only; results carry NATs inside NattingInfo.
class Nat;
// Argument single and as a list, the list spelled std::vector<Dto::NatFlow> rather than a
// DomainTypes alias.
class NatFlow;
// Results only.
class NattingInfo;
// Argument single, result as a list.
class PTPConfig;
// Argument single, result as a string-keyed map.
class PrsParam;
// Results only.
class SystemTemperatures;
// Results only, through Management::TaskConverter.
class Task;
// Results only, as a list.
class VlanDesc;
// Arguments only.
class VlanProp;
// Results only.
class Voltages;
} // namespace Qor::ZarnUboSwitch::Domain::Dto

namespace Qor::ZarnUboSwitchService::Service::Serialization::Thrift
{

namespace WireTypes
{
using McRouteList = std::vector<QorSwitchApi::McRoute_t>;
using NatFlowList = std::vector<QorSwitchApi::NatFlow_t>;
} // namespace WireTypes

namespace DomainTypes
{
using ConfigFileList = std::vector<Dto::ConfigFile>;
using EthInfoList = std::vector<Dto::EthInfo>;
using HwDescList = std::vector<Dto::HwDesc>;
using CageInfoList = std::vector<Dto::CageInfo>;
using IfInfoMap = std::map<std::string, Dto::IfInfo>;
using EthCntMap = std::map<std::string, std::vector<Dto::EthCnt>>;
using EthStatMap = std::map<std::string, std::vector<Dto::EthStat>>;
using LldpInfoList = std::vector<Dto::LldpInfo>;
using McRouteList = std::vector<Dto::McRoute>;
using MirroringSessionList = std::vector<Dto::MirroringSession>;
using PrsParamMap = std::map<std::string, Dto::PrsParam>;
using PrsStateMap = std::map<std::string, Dto::PrsState>;
using PTPConfigList = std::vector<Dto::PTPConfig>;
using VlanDescList = std::vector<Dto::VlanDesc>;
using GuidList = std::vector<Common::Guid>;
} // namespace DomainTypes

// The switch and management API types, each with its domain type and converter
// (in Serialization::Thrift, Management below it). The server reads arguments and
// writes results with them; the backend proxies do the opposite.

// Wire argument type, domain type, converter.
#define QOR_WIRE_ARGUMENT_TYPES(X)                                                                                     \
    X(QorSwitchApi::Header_t, Dto::Header, HeaderConverter)                                                            \
    X(QorSwitchApi::ConfigFile_t, Dto::ConfigFile, ConfigFileConverter)                                                \
    X(QorSwitchApi::EthConfig_t, Dto::EthConfig, EthConfigConverter)                                                   \
    X(QorSwitchApi::IfIpConfig_t, Dto::IfIpConfig, IfIpConfigConverter)                                                \
    X(QorSwitchApi::lldpConfig_t, Dto::LldpConfig, LldpConfigConverter)                                                \
    X(QorSwitchApi::McRoute_t, Dto::McRoute, McRouteConverter)                                                         \
    X(WireTypes::McRouteList, DomainTypes::McRouteList, McRouteConverter)                                              \
    X(QorSwitchApi::McRouteKey_t, Dto::McRouteKey, McRouteKeyConverter)                                                \
    X(QorSwitchApi::MirroringSession_t, Dto::MirroringSession, MirroringSessionConverter)                              \
    X(QorSwitchApi::Nat_t, Dto::Nat, NatConverter)                                                                     \
    X(QorSwitchApi::NatFlow_t, Dto::NatFlow, NatFlowConverter)                                                         \
    X(WireTypes::NatFlowList, std::vector<Dto::NatFlow>, NatFlowConverter)                                             \
    X(QorSwitchApi::PrsParam_t, Dto::PrsParam, PrsParamConverter)                                                      \
    X(QorSwitchApi::PTPConfig_t, Dto::PTPConfig, PTPConfigConverter)                                                   \
    X(QorSwitchApi::VlanProp_t, Dto::VlanProp, VlanPropConverter)                                                      \
    X(QorZarnAPI::IPAddress_t, Dto::IPAddress, Management::IPAddressConverter)                                         \
    X(QorZarnAPI::Guid_t, Common::Guid, Management::GuidConverter)

// Wire enumeration, domain enumeration, enumeration converter.
#define QOR_WIRE_ENUM_TYPES(X)                                                                                         \
    X(QorSwitchApi::ConfigType_t::type, Dto::ConfigType, EnumConverter)                                                \
    X(QorSwitchApi::ModuleVersion_t::type, Dto::ModuleVersion, EnumConverter)                                          \
    X(QorSwitchApi::IfStatus_t::type, Dto::IfStatus, EnumConverter)                                                    \
    X(QorSwitchApi::PrsPath_t::type, Dto::PrsPath, EnumConverter)                                                      \
    X(QorZarnAPI::MODULE_VERSION::type, Dto::ModuleVersion, Management::EnumConverter)                                 \
    X(QorZarnAPI::CHANGE_MODE::type, Dto::ChangeMode, Management::EnumConverter)                                       \
    X(QorZarnAPI::TARGET_LOCATION::type, Dto::TargetLocation, Management::EnumConverter)                               \
    X(QorZarnAPI::TASK_ACTION::type, Dto::TaskAction, Management::EnumConverter)

// Domain result type, wire type, converter.
#define QOR_WIRE_RESULT_TYPES(X)                                                                                       \
    X(DomainTypes::ConfigFileList, std::vector<QorSwitchApi::ConfigFile_t>, ConfigFileConverter)                       \
    X(Dto::ConfigFile, QorSwitchApi::ConfigFile_t, ConfigFileConverter)                                                \
    X(DomainTypes::EthInfoList, std::vector<QorSwitchApi::EthInfo_t>, EthInfoConverter)                                \
    X(DomainTypes::HwDescList, std::vector<QorSwitchApi::HwDesc_t>, HwDescConverter)                                   \
    X(Dto::Voltages, QorSwitchApi::Voltages_t, VoltagesConverter)                                                      \
    X(Dto::HwInfo, QorSwitchApi::HwInfo_t, HwInfoConverter)                                                            \
    X(Dto::SystemTemperatures, QorSwitchApi::SystemTemperatures_t, SystemTemperaturesConverter)                        \
    X(DomainTypes::CageInfoList, std::vector<QorSwitchApi::CageInfo_t>, CageInfoConverter)                             \
    X(DomainTypes::IfInfoMap, std::map<std::string QOR_COMMA QorSwitchApi::IfInfo_t>, IfInfoConverter)                 \
    X(DomainTypes::EthCntMap, std::map<std::string QOR_COMMA std::vector<QorSwitchApi::EthCnt_t>>, EthCntConverter)    \
    X(DomainTypes::EthStatMap, std::map<std::string QOR_COMMA std::vector<QorSwitchApi::EthStat_t>>, EthStatConverter) \
    X(Dto::LldpConfig, QorSwitchApi::lldpConfig_t, LldpConfigConverter)                                                \
    X(DomainTypes::LldpInfoList, std::vector<QorSwitchApi::lldpInfo_t>, LldpInfoConverter)                             \
    X(DomainTypes::McRouteList, std::vector<QorSwitchApi::McRoute_t>, McRouteConverter)                                \
    X(DomainTypes::MirroringSessionList, std::vector<QorSwitchApi::MirroringSession_t>, MirroringSessionConverter)     \
    X(Dto::NattingInfo, QorSwitchApi::NattingInfo_t, NattingInfoConverter)                                             \
    X(DomainTypes::PrsParamMap, std::map<std::string QOR_COMMA QorSwitchApi::PrsParam_t>, PrsParamConverter)           \
    X(DomainTypes::PrsStateMap, std::map<std::string QOR_COMMA QorSwitchApi::PrsState_t::type>, PrsStateConverter)     \
    X(DomainTypes::PTPConfigList, std::vector<QorSwitchApi::PTPConfig_t>, PTPConfigConverter)                          \
    X(DomainTypes::VlanDescList, std::vector<QorSwitchApi::VlanDesc_t>, VlanDescConverter)                             \
    X(Dto::IPAddress, QorZarnAPI::IPAddress_t, Management::IPAddressConverter)                                         \
    X(Dto::Task, QorZarnAPI::Task_t, Management::TaskConverter)                                                        \
    X(DomainTypes::GuidList, std::vector<QorZarnAPI::Guid_t>, Management::GuidConverter)

// Stands for a comma inside a table row, so std::map<std::string QOR_COMMA IfInfo_t> stays one
// argument when X collects its arguments. It becomes a real comma in what X produces, so an X that
// passes that argument on to another macro sees it split. Defining it after the tables is enough
// because a macro body is expanded only where a table is used.
#define QOR_COMMA ,

} // namespace Qor::ZarnUboSwitchService::Service::Serialization::Thrift
