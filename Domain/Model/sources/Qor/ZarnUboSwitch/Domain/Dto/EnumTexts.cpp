/*
 * Defines ToString for each Dto enum. Each definition expands the enum's value list into name
 * rows, appends any override rows, and looks the value up through EnumText. Every header is
 * included so that its QOR_<Enum>_VALUES macro exists where the expansion happens. An enum without
 * a line below, such as EthFailureSts, gets no ToString. Each function keeps its rows in a
 * function-local static constexpr array.
 */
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

// Override rows come after the name rows, and EnumText scans from the last row backwards. So for
// ModuleVersion::Application, the row "Application(s)" is met before the generated "Application"
// and wins. A value missing from every row, such as static_cast<CageType>(0), returns the fallback
// text given on its line.
QOR_ENUM_TEXTS(ErrorCode, "[Unknown Error Code]")
QOR_ENUM_TEXTS(ConfigType, "[Unknown Config Type]")
QOR_ENUM_TEXTS(ConfigState, "[Unknown Config State]")
QOR_ENUM_TEXTS(ModuleVersion, "[Unknown Module Version]", {Enum::Application, "Application(s)"}, {Enum::API, "API(s)"})
QOR_ENUM_TEXTS(EthMode, "[Unknown Ethernet Mode]")
QOR_ENUM_TEXTS(EthSpeed, "[Unknown Ethernet Speed]")
QOR_ENUM_TEXTS(EthFecType, "[Unknown Ethernet Forward Error Connection Type]")
QOR_ENUM_TEXTS(IfStatus, "[Unknown Interface Status]")
QOR_ENUM_TEXTS(CageType, "[Unknown Cage Type]")
QOR_ENUM_TEXTS(MirroringMode, "[Unknown Mirroring Mode]")
QOR_ENUM_TEXTS(FlowDirection, "[Unknown FlowDirection]")
QOR_ENUM_TEXTS(NatFlowStatus, "[Unknown NatFlow Status]")
QOR_ENUM_TEXTS(PrsState, "[Unknown Protection Switching State]")
QOR_ENUM_TEXTS(PrsPath, "[Unknown Protection Switching Path]")
QOR_ENUM_TEXTS(PrsClock, "[Unknown Protection Switching Clock]")
// "UPD" is the text this value has always printed.
QOR_ENUM_TEXTS(PTPPacketType, "[Unknown PTP Packet Type]", {Enum::UDP, "UPD"})
QOR_ENUM_TEXTS(PTPClockMode, "[Unknown PTP Clock Mode]")
QOR_ENUM_TEXTS(PTPProfile, "[Unknown PTP profile]")
QOR_ENUM_TEXTS(MulticastFloodPolicy, "[Unknown Multicast Flood Policy]")
QOR_ENUM_TEXTS(ChangeMode, "[Unknown Change Mode Value]")
QOR_ENUM_TEXTS(TargetLocation, "[Unknown Target Location Value]")
QOR_ENUM_TEXTS(TaskStatus, "[Unknown Target Status Value]")
QOR_ENUM_TEXTS(TaskAction, "[Unknown Task Action Value]")

} // namespace Qor::ZarnUboSwitch::Domain::Dto
