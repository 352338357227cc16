/*
 * Defines every EnumConverter lookup pair by expanding QOR_ENUM_PAIRING. For each enum it builds
 * one constant EnumTable from the domain enum's value list, pairing each domain value with the
 * wire value of the same name. A static_assert rejects a domain value with two rows and a fallback
 * with no row. The last argument decides what an unmatched value becomes: the given D value, or,
 * with std::nullopt, a DomainException with InvalidArgument.
 */
#include "Qor/ZarnUboSwitchService/Service/Serialization/Thrift/EnumConverter.h"

#include "Qor/ZarnUboSwitchService/Service/Serialization/Thrift/EnumAssociation.h"

#include <optional>

namespace Qor::ZarnUboSwitchService::Service::Serialization::Thrift
{

namespace
{

// The wire spells the two config states in lower case.
struct ConfigStateWireNames : QorSwitchApi::ConfigState_t
{
    // The ConfigState rows look up W::Clean and W::Altered by the domain names, so these two give
    // them the lower-case wire values. Any other name, such as Unknown, resolves in the inherited
    // wire enum.
    static constexpr type Clean = clean;
    static constexpr type Altered = altered;
};

} // namespace

// ErrorCode falls back to UnknownError, so an unmatched code becomes that value in either
// direction instead of throwing.
QOR_ENUM_PAIRING(EnumConverter, ErrorCode, QorSwitchApi::ErrorCode_t, D::UnknownError)
QOR_ENUM_PAIRING(EnumConverter, ConfigType, QorSwitchApi::ConfigType_t, D::Unknown)
QOR_ENUM_PAIRING_NAMED(EnumConverter, ConfigState, QorSwitchApi::ConfigState_t, ConfigStateWireNames, D::Unknown)
QOR_ENUM_PAIRING(EnumConverter, ModuleVersion, QorSwitchApi::ModuleVersion_t, std::nullopt)
// The domain counts from -1 where the wire counts from 0.
QOR_ENUM_PAIRING(EnumConverter, EthMode, QorSwitchApi::EthMode_t, D::Unknown)
QOR_ENUM_PAIRING(EnumConverter, EthSpeed, QorSwitchApi::EthSpeed_t, D::Unknown)
// Paired by name: the two enums order Disable and FC_FEC differently.
QOR_ENUM_PAIRING(EnumConverter, EthFecType, QorSwitchApi::EthFecType_t, D::Unknown)
QOR_ENUM_PAIRING(EnumConverter, EthState, QorSwitchApi::EthState_t, D::Unknown)
QOR_ENUM_PAIRING(EnumConverter, EthFailureSts, QorSwitchApi::EthFailureSts_t, D::Unknown)
// The domain counts from -1 where the wire counts from 0.
QOR_ENUM_PAIRING(EnumConverter, IfType, QorSwitchApi::IfType_t, D::Unknown)
QOR_ENUM_PAIRING(EnumConverter, IfStatus, QorSwitchApi::IfStatus_t, D::Unknown)
QOR_ENUM_PAIRING(EnumConverter, PrsState, QorSwitchApi::PrsState_t, D::Unknown)
QOR_ENUM_PAIRING(EnumConverter, PrsPath, QorSwitchApi::PrsPath_t, D::Unknown)
QOR_ENUM_PAIRING(EnumConverter, PrsClock, QorSwitchApi::PrsClock_t, D::Unknown)
QOR_ENUM_PAIRING(EnumConverter, LagState, QorSwitchApi::LagState_t, D::Unknown)
QOR_ENUM_PAIRING(EnumConverter, LacpMode, QorSwitchApi::LacpMode_t, D::Unknown)
QOR_ENUM_PAIRING(EnumConverter, LldpTlvType, QorSwitchApi::lldpTlvType_t, std::nullopt)
QOR_ENUM_PAIRING(EnumConverter, LldpChassisIdTlvType, QorSwitchApi::lldpChassisIdTlvType_t, std::nullopt)
QOR_ENUM_PAIRING(EnumConverter, LldpPortIdTlvType, QorSwitchApi::lldpPortIdTlvType_t, std::nullopt)
QOR_ENUM_PAIRING(EnumConverter, PTPPacketType, QorSwitchApi::PTPPacketType_t, D::Unknown)
QOR_ENUM_PAIRING(EnumConverter, PTPClockMode, QorSwitchApi::PTPClockMode_t, D::Unknown)
QOR_ENUM_PAIRING(EnumConverter, MulticastFloodPolicy, QorSwitchApi::MulticastFloodPolicy_t, std::nullopt)
QOR_ENUM_PAIRING(EnumConverter, MirroringMode, QorSwitchApi::MirroringMode_t, std::nullopt)
QOR_ENUM_PAIRING(EnumConverter, CageType, QorSwitchApi::CageType_t, std::nullopt)
QOR_ENUM_PAIRING(EnumConverter, FlowDirection, QorSwitchApi::FlowDirection_t, std::nullopt)
QOR_ENUM_PAIRING(EnumConverter, NatFlowStatus, QorSwitchApi::NatFlowStatus_t, std::nullopt)
QOR_ENUM_PAIRING(EnumConverter, PTPProfile, QorSwitchApi::PTPProfile_t, std::nullopt)

} // namespace Qor::ZarnUboSwitchService::Service::Serialization::Thrift
