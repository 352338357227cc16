#include "Qor/ZarnUboSwitch/Domain/Dto/EnumText.h"
#include "Qor/ZarnUboSwitch/Domain/Dto/ErrorCode.h"
#include "Qor/ZarnUboSwitch/Domain/Dto/ConfigType.h"
#include "Qor/ZarnUboSwitch/Domain/Dto/ConfigState.h"
#include "Qor/ZarnUboSwitch/Domain/Dto/ModuleVersion.h"
#include "Qor/ZarnUboSwitch/Domain/Dto/EthMode.h"
#include "Qor/ZarnUboSwitch/Domain/Dto/EthSpeed.h"
#include "Qor/ZarnUboSwitch/Domain/Dto/EthFecType.h"
#include "Qor/ZarnUboSwitch/Domain/Dto/IfStatus.h"
#include "Qor/ZarnUboSwitch/Domain/Dto/CageType.h"
#include "Qor/ZarnUboSwitch/Domain/Dto/MirroringMode.h"
#include "Qor/ZarnUboSwitch/Domain/Dto/FlowDirection.h"
#include "Qor/ZarnUboSwitch/Domain/Dto/NatFlowStatus.h"
#include "Qor/ZarnUboSwitch/Domain/Dto/PrsState.h"
#include "Qor/ZarnUboSwitch/Domain/Dto/PrsPath.h"
#include "Qor/ZarnUboSwitch/Domain/Dto/PrsClock.h"
#include "Qor/ZarnUboSwitch/Domain/Dto/PTPPacketType.h"
#include "Qor/ZarnUboSwitch/Domain/Dto/PTPClockMode.h"
#include "Qor/ZarnUboSwitch/Domain/Dto/PTPProfile.h"
#include "Qor/ZarnUboSwitch/Domain/Dto/MulticastFloodPolicy.h"
#include "Qor/ZarnUboSwitch/Domain/Dto/ChangeMode.h"
#include "Qor/ZarnUboSwitch/Domain/Dto/TargetLocation.h"
#include "Qor/ZarnUboSwitch/Domain/Dto/TaskStatus.h"
#include "Qor/ZarnUboSwitch/Domain/Dto/TaskAction.h"

namespace Qor::ZarnUboSwitch::Domain::Dto
{

std::string ToString(ErrorCode value)
{
    return EnumText<ErrorCode>(value,
                    {QOR_ENUM_TEXT(ErrorCode, NoError),
                     QOR_ENUM_TEXT(ErrorCode, UnknownError),
                     QOR_ENUM_TEXT(ErrorCode, SystemError),
                     QOR_ENUM_TEXT(ErrorCode, InvalidArgument),
                     QOR_ENUM_TEXT(ErrorCode, RuntimeError),
                     QOR_ENUM_TEXT(ErrorCode, TimeOut),
                     QOR_ENUM_TEXT(ErrorCode, NotFound),
                     QOR_ENUM_TEXT(ErrorCode, NotConfigured),
                     QOR_ENUM_TEXT(ErrorCode, NotImplemented),
                     QOR_ENUM_TEXT(ErrorCode, OutOfRange),
                     QOR_ENUM_TEXT(ErrorCode, AlreadyInUse),
                     QOR_ENUM_TEXT(ErrorCode, __LAST__)},
                    "[Unknown Error Code]");
}

std::string ToString(ConfigType value)
{
    return EnumText<ConfigType>(value,
                    {QOR_ENUM_TEXT(ConfigType, Unknown),
                     QOR_ENUM_TEXT(ConfigType, All),
                     QOR_ENUM_TEXT(ConfigType, Default),
                     QOR_ENUM_TEXT(ConfigType, Release),
                     QOR_ENUM_TEXT(ConfigType, Debug),
                     QOR_ENUM_TEXT(ConfigType, __LAST__)},
                    "[Unknown Config Type]");
}

std::string ToString(ConfigState value)
{
    return EnumText<ConfigState>(value,
                    {QOR_ENUM_TEXT(ConfigState, Unknown),
                     QOR_ENUM_TEXT(ConfigState, Clean),
                     QOR_ENUM_TEXT(ConfigState, Altered),
                     QOR_ENUM_TEXT(ConfigState, __LAST__)},
                    "[Unknown Config State]");
}

std::string ToString(ModuleVersion value)
{
    return EnumText<ModuleVersion>(value,
                    {{ModuleVersion::Application, "Application(s)"},
                     {ModuleVersion::API, "API(s)"},
                     QOR_ENUM_TEXT(ModuleVersion, Package),
                     QOR_ENUM_TEXT(ModuleVersion, __LAST__)},
                    "[Unknown Module Version]");
}

std::string ToString(EthMode value)
{
    return EnumText<EthMode>(value,
                    {QOR_ENUM_TEXT(EthMode, Unknown),
                     QOR_ENUM_TEXT(EthMode, KR),
                     QOR_ENUM_TEXT(EthMode, KR2),
                     QOR_ENUM_TEXT(EthMode, KR4),
                     QOR_ENUM_TEXT(EthMode, SGMII),
                     QOR_ENUM_TEXT(EthMode, _1000BASE_X),
                     QOR_ENUM_TEXT(EthMode, __LAST__)},
                    "[Unknown Ethernet Mode]");
}

std::string ToString(EthSpeed value)
{
    return EnumText<EthSpeed>(value,
                    {QOR_ENUM_TEXT(EthSpeed, Unknown),
                     QOR_ENUM_TEXT(EthSpeed, S1G),
                     QOR_ENUM_TEXT(EthSpeed, S10G),
                     QOR_ENUM_TEXT(EthSpeed, S12_5G),
                     QOR_ENUM_TEXT(EthSpeed, S20G),
                     QOR_ENUM_TEXT(EthSpeed, S25G),
                     QOR_ENUM_TEXT(EthSpeed, S40G),
                     QOR_ENUM_TEXT(EthSpeed, S50G),
                     QOR_ENUM_TEXT(EthSpeed, S100G),
                     QOR_ENUM_TEXT(EthSpeed, __LAST__)},
                    "[Unknown Ethernet Speed]");
}

std::string ToString(EthFecType value)
{
    return EnumText<EthFecType>(value,
                    {QOR_ENUM_TEXT(EthFecType, Unknown),
                     QOR_ENUM_TEXT(EthFecType, Disable),
                     QOR_ENUM_TEXT(EthFecType, FC_FEC),
                     QOR_ENUM_TEXT(EthFecType, RS_FEC),
                     QOR_ENUM_TEXT(EthFecType, __LAST__)},
                    "[Unknown Ethernet Forward Error Connection Type]");
}

std::string ToString(IfStatus value)
{
    return EnumText<IfStatus>(value,
                    {QOR_ENUM_TEXT(IfStatus, Unknown),
                     QOR_ENUM_TEXT(IfStatus, Disabled),
                     QOR_ENUM_TEXT(IfStatus, Enabled),
                     QOR_ENUM_TEXT(IfStatus, __LAST__)},
                    "[Unknown Interface Status]");
}

std::string ToString(CageType value)
{
    return EnumText<CageType>(value,
                    {QOR_ENUM_TEXT(CageType, SFP),
                     QOR_ENUM_TEXT(CageType, QSFP)},
                    "[Unknown Cage Type]");
}

std::string ToString(MirroringMode value)
{
    return EnumText<MirroringMode>(value,
                    {QOR_ENUM_TEXT(MirroringMode, Rx),
                     QOR_ENUM_TEXT(MirroringMode, Tx),
                     QOR_ENUM_TEXT(MirroringMode, Both)},
                    "[Unknown Mirroring Mode]");
}

std::string ToString(FlowDirection value)
{
    return EnumText<FlowDirection>(value,
                    {QOR_ENUM_TEXT(FlowDirection, In),
                     QOR_ENUM_TEXT(FlowDirection, Out)},
                    "[Unknown FlowDirection]");
}

std::string ToString(NatFlowStatus value)
{
    return EnumText<NatFlowStatus>(value,
                    {QOR_ENUM_TEXT(NatFlowStatus, Enabling),
                     QOR_ENUM_TEXT(NatFlowStatus, Enabled),
                     QOR_ENUM_TEXT(NatFlowStatus, Timeout)},
                    "[Unknown NatFlow Status]");
}

std::string ToString(PrsState value)
{
    return EnumText<PrsState>(value,
                    {QOR_ENUM_TEXT(PrsState, Unknown),
                     QOR_ENUM_TEXT(PrsState, NotInitialized),
                     QOR_ENUM_TEXT(PrsState, ResetState),
                     QOR_ENUM_TEXT(PrsState, WaitForEnableAutomaticSwitching),
                     QOR_ENUM_TEXT(PrsState, IsOnWorkingPath),
                     QOR_ENUM_TEXT(PrsState, IsOnProtectionPath),
                     QOR_ENUM_TEXT(PrsState, ForceWorkingPath),
                     QOR_ENUM_TEXT(PrsState, ForceProtectionPath),
                     QOR_ENUM_TEXT(PrsState, __LAST__)},
                    "[Unknown Protection Switching State]");
}

std::string ToString(PrsPath value)
{
    return EnumText<PrsPath>(value,
                    {QOR_ENUM_TEXT(PrsPath, Unknown),
                     QOR_ENUM_TEXT(PrsPath, Primary),
                     QOR_ENUM_TEXT(PrsPath, Secondary),
                     QOR_ENUM_TEXT(PrsPath, __LAST__)},
                    "[Unknown Protection Switching Path]");
}

std::string ToString(PrsClock value)
{
    return EnumText<PrsClock>(value,
                    {QOR_ENUM_TEXT(PrsClock, Unknown),
                     QOR_ENUM_TEXT(PrsClock, _3ms33),
                     QOR_ENUM_TEXT(PrsClock, _0ms10),
                     QOR_ENUM_TEXT(PrsClock, __LAST__)},
                    "[Unknown Protection Switching Clock]");
}

std::string ToString(PTPPacketType value)
{
    return EnumText<PTPPacketType>(value,
                    {QOR_ENUM_TEXT(PTPPacketType, Unknown),
                     QOR_ENUM_TEXT(PTPPacketType, Disabled),
                     QOR_ENUM_TEXT(PTPPacketType, IEEE),
                     {PTPPacketType::UDP, "UPD"},
                     QOR_ENUM_TEXT(PTPPacketType, __LAST__)},
                    "[Unknown PTP Packet Type]");
}

std::string ToString(PTPClockMode value)
{
    return EnumText<PTPClockMode>(value,
                    {QOR_ENUM_TEXT(PTPClockMode, Unknown),
                     QOR_ENUM_TEXT(PTPClockMode, Transparent),
                     QOR_ENUM_TEXT(PTPClockMode, Boundary),
                     QOR_ENUM_TEXT(PTPClockMode, Master),
                     QOR_ENUM_TEXT(PTPClockMode, Slave),
                     QOR_ENUM_TEXT(PTPClockMode, __LAST__)},
                    "[Unknown PTP Clock Mode]");
}

std::string ToString(PTPProfile value)
{
    return EnumText<PTPProfile>(value,
                    {QOR_ENUM_TEXT(PTPProfile, IEEE_1588_2008),
                     QOR_ENUM_TEXT(PTPProfile, AES67_2015),
                     QOR_ENUM_TEXT(PTPProfile, SMPTE_2059),
                     QOR_ENUM_TEXT(PTPProfile, INTEROP_DEFAULT_AES_SMPTE),
                     QOR_ENUM_TEXT(PTPProfile, INTEROP_AES_SMPTE)},
                    "[Unknown PTP profile]");
}

std::string ToString(MulticastFloodPolicy value)
{
    return EnumText<MulticastFloodPolicy>(value,
                    {QOR_ENUM_TEXT(MulticastFloodPolicy, Flood),
                     QOR_ENUM_TEXT(MulticastFloodPolicy, DropUnknown),
                     QOR_ENUM_TEXT(MulticastFloodPolicy, DropAll),
                     QOR_ENUM_TEXT(MulticastFloodPolicy, __LAST__)},
                    "[Unknown Multicast Flood Policy]");
}

std::string ToString(ChangeMode value)
{
    return EnumText<ChangeMode>(value,
                    {QOR_ENUM_TEXT(ChangeMode, Immediate),
                     QOR_ENUM_TEXT(ChangeMode, Postpone)},
                    "[Unknown Change Mode Value]");
}

std::string ToString(TargetLocation value)
{
    return EnumText<TargetLocation>(value,
                    {QOR_ENUM_TEXT(TargetLocation, LocalStorage),
                     QOR_ENUM_TEXT(TargetLocation, UsbKey)},
                    "[Unknown Target Location Value]");
}

std::string ToString(TaskStatus value)
{
    return EnumText<TaskStatus>(value,
                    {QOR_ENUM_TEXT(TaskStatus, Unknown),
                     QOR_ENUM_TEXT(TaskStatus, Scheduled),
                     QOR_ENUM_TEXT(TaskStatus, InProgress),
                     QOR_ENUM_TEXT(TaskStatus, Finished),
                     QOR_ENUM_TEXT(TaskStatus, Failed),
                     QOR_ENUM_TEXT(TaskStatus, Canceled)},
                    "[Unknown Target Status Value]");
}

std::string ToString(TaskAction value)
{
    return EnumText<TaskAction>(value,
                    {QOR_ENUM_TEXT(TaskAction, Cancel),
                     QOR_ENUM_TEXT(TaskAction, Remove)},
                    "[Unknown Task Action Value]");
}

} // namespace Qor::ZarnUboSwitch::Domain::Dto
