/*
 * Declares EnumConverter, a static-only class with one ToGeneratedEnum/FromGeneratedEnum pair per
 * switch-API enum. The pairs are overloaded on the argument type, so a converter body or the
 * QOR_ENUM_TO_WIRE and QOR_ENUM_FROM_WIRE macros reach the right table from the field's type
 * alone. Each pair reads one constant EnumTable, so the calls share no changing state and need no
 * particular order. The includes bring in every domain enum and generated types header that the
 * signatures name.
 */
#pragma once

#include "Qor/ZarnUboSwitch/Domain/Dto/CageType.h"
#include "Qor/ZarnUboSwitch/Domain/Dto/ConfigState.h"
#include "Qor/ZarnUboSwitch/Domain/Dto/ConfigType.h"
#include "Qor/ZarnUboSwitch/Domain/Dto/ErrorCode.h"
#include "Qor/ZarnUboSwitch/Domain/Dto/EthFailureSts.h"
#include "Qor/ZarnUboSwitch/Domain/Dto/EthFecType.h"
#include "Qor/ZarnUboSwitch/Domain/Dto/EthMode.h"
#include "Qor/ZarnUboSwitch/Domain/Dto/EthSpeed.h"
#include "Qor/ZarnUboSwitch/Domain/Dto/EthState.h"
#include "Qor/ZarnUboSwitch/Domain/Dto/FlowDirection.h"
#include "Qor/ZarnUboSwitch/Domain/Dto/IfStatus.h"
#include "Qor/ZarnUboSwitch/Domain/Dto/IfType.h"
#include "Qor/ZarnUboSwitch/Domain/Dto/LacpMode.h"
#include "Qor/ZarnUboSwitch/Domain/Dto/LagState.h"
#include "Qor/ZarnUboSwitch/Domain/Dto/LldpChassisIdTlvType.h"
#include "Qor/ZarnUboSwitch/Domain/Dto/LldpPortIdTlvType.h"
#include "Qor/ZarnUboSwitch/Domain/Dto/LldpTlvType.h"
#include "Qor/ZarnUboSwitch/Domain/Dto/MirroringMode.h"
#include "Qor/ZarnUboSwitch/Domain/Dto/ModuleVersion.h"
#include "Qor/ZarnUboSwitch/Domain/Dto/MulticastFloodPolicy.h"
#include "Qor/ZarnUboSwitch/Domain/Dto/NatFlowStatus.h"
#include "Qor/ZarnUboSwitch/Domain/Dto/PTPClockMode.h"
#include "Qor/ZarnUboSwitch/Domain/Dto/PTPPacketType.h"
#include "Qor/ZarnUboSwitch/Domain/Dto/PTPProfile.h"
#include "Qor/ZarnUboSwitch/Domain/Dto/PrsClock.h"
#include "Qor/ZarnUboSwitch/Domain/Dto/PrsPath.h"
#include "Qor/ZarnUboSwitch/Domain/Dto/PrsState.h"
#include "Qor/ZarnUboSwitchService/Service/Serialization/Thrift/DomainNamespaces.h"
#include "QorSwitchApi/Config_types.h"
#include "QorSwitchApi/GeneralPurpose_types.h"
#include "QorSwitchApi/HardwareTypes_types.h"
#include "QorSwitchApi/LldpTypes_types.h"
#include "QorSwitchApi/NatTypes_types.h"
#include "QorSwitchApi/PortTypes_types.h"
#include "QorSwitchApi/PtpTypes_types.h"
#include "QorSwitchApi/SwitchApi_types.h"
#include "QorSwitchApi/VlanTypes_types.h"

namespace Qor::ZarnUboSwitchService::Service::Serialization::Thrift
{

// The only way a switch-API enum value crosses between the domain and the wire:
// one two-way table per enum. A value without a row: ErrorCode becomes
// UnknownError, an enum with an Unknown value becomes that value, any other
// enum throws DomainException with InvalidArgument.
class EnumConverter
{
public:
    // Deleted because the class only groups overloads, which callers reach as
    // EnumConverter::ToGeneratedEnum and EnumConverter::FromGeneratedEnum.
    EnumConverter() = delete;

    // With UnknownError as the fallback row, converting an unlisted domain code yields
    // UnknownError's wire value and never throws.
    static QorSwitchApi::ErrorCode_t::type ToGeneratedEnum(Dto::ErrorCode value);
    // For every enum here, when several domain values share one wire value, the reverse lookup
    // returns the smallest of those domain values.
    static Dto::ErrorCode FromGeneratedEnum(QorSwitchApi::ErrorCode_t::type value);
    // An unmatched ConfigType becomes Unknown on the domain side, or Unknown's paired value on the
    // wire side.
    static QorSwitchApi::ConfigType_t::type ToGeneratedEnum(Dto::ConfigType value);
    static Dto::ConfigType FromGeneratedEnum(QorSwitchApi::ConfigType_t::type value);
    // Clean and Altered pair with the wire's lower-case clean and altered, and the other values
    // pair by their own names, with Unknown as the fallback.
    static QorSwitchApi::ConfigState_t::type ToGeneratedEnum(Dto::ConfigState value);
    static Dto::ConfigState FromGeneratedEnum(QorSwitchApi::ConfigState_t::type value);
    // ModuleVersion has no fallback, so a value without a row throws DomainException with
    // InvalidArgument.
    static QorSwitchApi::ModuleVersion_t::type ToGeneratedEnum(Dto::ModuleVersion value);
    static Dto::ModuleVersion FromGeneratedEnum(QorSwitchApi::ModuleVersion_t::type value);
    // Only the name lookup keeps EthMode right: the domain counts from -1 and the wire from 0, so
    // equal numbers do not name the same value.
    static QorSwitchApi::EthMode_t::type ToGeneratedEnum(Dto::EthMode value);
    static Dto::EthMode FromGeneratedEnum(QorSwitchApi::EthMode_t::type value);
    static QorSwitchApi::EthSpeed_t::type ToGeneratedEnum(Dto::EthSpeed value);
    static Dto::EthSpeed FromGeneratedEnum(QorSwitchApi::EthSpeed_t::type value);
    // Disable and FC_FEC come in different orders in the two enums, and pairing by name keeps them
    // from being swapped.
    static QorSwitchApi::EthFecType_t::type ToGeneratedEnum(Dto::EthFecType value);
    static Dto::EthFecType FromGeneratedEnum(QorSwitchApi::EthFecType_t::type value);
    static QorSwitchApi::EthState_t::type ToGeneratedEnum(Dto::EthState value);
    static Dto::EthState FromGeneratedEnum(QorSwitchApi::EthState_t::type value);
    static QorSwitchApi::EthFailureSts_t::type ToGeneratedEnum(Dto::EthFailureSts value);
    static Dto::EthFailureSts FromGeneratedEnum(QorSwitchApi::EthFailureSts_t::type value);
    // IfType is numbered like EthMode, from -1 in the domain and from 0 on the wire, so it too
    // depends on the name pairing.
    static QorSwitchApi::IfType_t::type ToGeneratedEnum(Dto::IfType value);
    static Dto::IfType FromGeneratedEnum(QorSwitchApi::IfType_t::type value);
    static QorSwitchApi::IfStatus_t::type ToGeneratedEnum(Dto::IfStatus value);
    static Dto::IfStatus FromGeneratedEnum(QorSwitchApi::IfStatus_t::type value);
    static QorSwitchApi::PrsState_t::type ToGeneratedEnum(Dto::PrsState value);
    static Dto::PrsState FromGeneratedEnum(QorSwitchApi::PrsState_t::type value);
    static QorSwitchApi::PrsPath_t::type ToGeneratedEnum(Dto::PrsPath value);
    static Dto::PrsPath FromGeneratedEnum(QorSwitchApi::PrsPath_t::type value);
    static QorSwitchApi::PrsClock_t::type ToGeneratedEnum(Dto::PrsClock value);
    static Dto::PrsClock FromGeneratedEnum(QorSwitchApi::PrsClock_t::type value);
    static QorSwitchApi::LagState_t::type ToGeneratedEnum(Dto::LagState value);
    static Dto::LagState FromGeneratedEnum(QorSwitchApi::LagState_t::type value);
    static QorSwitchApi::LacpMode_t::type ToGeneratedEnum(Dto::LacpMode value);
    static Dto::LacpMode FromGeneratedEnum(QorSwitchApi::LacpMode_t::type value);
    // The three LLDP enums have no fallback: an unlisted value throws rather than becoming a
    // default.
    static QorSwitchApi::lldpTlvType_t::type ToGeneratedEnum(Dto::LldpTlvType value);
    static Dto::LldpTlvType FromGeneratedEnum(QorSwitchApi::lldpTlvType_t::type value);
    static QorSwitchApi::lldpChassisIdTlvType_t::type ToGeneratedEnum(Dto::LldpChassisIdTlvType value);
    static Dto::LldpChassisIdTlvType FromGeneratedEnum(QorSwitchApi::lldpChassisIdTlvType_t::type value);
    static QorSwitchApi::lldpPortIdTlvType_t::type ToGeneratedEnum(Dto::LldpPortIdTlvType value);
    static Dto::LldpPortIdTlvType FromGeneratedEnum(QorSwitchApi::lldpPortIdTlvType_t::type value);
    // PTPPacketType and PTPClockMode fall back to Unknown in both directions.
    static QorSwitchApi::PTPPacketType_t::type ToGeneratedEnum(Dto::PTPPacketType value);
    static Dto::PTPPacketType FromGeneratedEnum(QorSwitchApi::PTPPacketType_t::type value);
    static QorSwitchApi::PTPClockMode_t::type ToGeneratedEnum(Dto::PTPClockMode value);
    static Dto::PTPClockMode FromGeneratedEnum(QorSwitchApi::PTPClockMode_t::type value);
    // From here to the end of the class, every enum has no fallback, so either direction throws
    // DomainException with InvalidArgument for a value without a row.
    static QorSwitchApi::MulticastFloodPolicy_t::type ToGeneratedEnum(Dto::MulticastFloodPolicy value);
    static Dto::MulticastFloodPolicy FromGeneratedEnum(QorSwitchApi::MulticastFloodPolicy_t::type value);
    static QorSwitchApi::MirroringMode_t::type ToGeneratedEnum(Dto::MirroringMode value);
    static Dto::MirroringMode FromGeneratedEnum(QorSwitchApi::MirroringMode_t::type value);
    static QorSwitchApi::CageType_t::type ToGeneratedEnum(Dto::CageType value);
    static Dto::CageType FromGeneratedEnum(QorSwitchApi::CageType_t::type value);
    static QorSwitchApi::FlowDirection_t::type ToGeneratedEnum(Dto::FlowDirection value);
    static Dto::FlowDirection FromGeneratedEnum(QorSwitchApi::FlowDirection_t::type value);
    static QorSwitchApi::NatFlowStatus_t::type ToGeneratedEnum(Dto::NatFlowStatus value);
    static Dto::NatFlowStatus FromGeneratedEnum(QorSwitchApi::NatFlowStatus_t::type value);
    // Code that converts received wire data through this pair must be ready for that exception
    // when the wire value is one the table does not list.
    static QorSwitchApi::PTPProfile_t::type ToGeneratedEnum(Dto::PTPProfile value);
    static Dto::PTPProfile FromGeneratedEnum(QorSwitchApi::PTPProfile_t::type value);
};

} // namespace Qor::ZarnUboSwitchService::Service::Serialization::Thrift
