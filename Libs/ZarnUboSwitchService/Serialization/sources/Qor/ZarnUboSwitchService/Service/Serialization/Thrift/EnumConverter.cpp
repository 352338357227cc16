/*
 * Defines EnumConverter's ToGeneratedEnum and FromGeneratedEnum overloads for each switch API enum
 * through QOR_ENUM_ASSOCIATION, each backed by its own table that is built on the first call in
 * either direction. Rows pair values by name, never by number, so enums with a different numbering
 * or order still meet correctly. Tables whose fallback is D::Unknown (D::UnknownError for
 * ErrorCode) send any unlisted value, in either direction, to that row. Tables with std::nullopt
 * throw DomainException with InvalidArgument instead; for an unlisted wire value v of
 * ModuleVersion the message reads "No QorSwitchApi::ModuleVersion_t counterpart for the wire value
 * v".
 */
#include "Qor/ZarnUboSwitchService/Service/Serialization/Thrift/EnumConverter.h"

#include "Qor/ZarnUboSwitchService/Service/Serialization/Thrift/EnumAssociation.h"

#include <optional>

namespace Qor::ZarnUboSwitchService::Service::Serialization::Thrift
{

// Each row is {domain value, wire value}; a domain value listed twice keeps its first row. An
// enumerator added to both enums needs a row here as well: without one, a table with a fallback
// quietly turns it into UnknownError or Unknown, and a std::nullopt table throws at run time. The
// fallback must itself be one of the rows, or the table's constructor throws std::logic_error on
// first use. Because the table is a function-local static, that exception reaches the caller, and
// the table is built again on the next call. The __LAST__ rows let that value cross in both
// directions like any other value.
QOR_ENUM_ASSOCIATION(EnumConverter, errorCode, Dto::ErrorCode, QorSwitchApi::ErrorCode_t, D::UnknownError,
    {D::NoError, W::NoError}, {D::UnknownError, W::UnknownError}, {D::SystemError, W::SystemError},
    {D::InvalidArgument, W::InvalidArgument}, {D::RuntimeError, W::RuntimeError}, {D::TimeOut, W::TimeOut},
    {D::NotFound, W::NotFound}, {D::NotConfigured, W::NotConfigured}, {D::NotImplemented, W::NotImplemented},
    {D::OutOfRange, W::OutOfRange}, {D::AlreadyInUse, W::AlreadyInUse}, {D::__LAST__, W::__LAST__})

QOR_ENUM_ASSOCIATION(EnumConverter, configType, Dto::ConfigType, QorSwitchApi::ConfigType_t, D::Unknown,
    {D::Unknown, W::Unknown}, {D::All, W::All}, {D::Default, W::Default}, {D::Release, W::Release},
    {D::Debug, W::Debug}, {D::__LAST__, W::__LAST__})

QOR_ENUM_ASSOCIATION(EnumConverter, configState, Dto::ConfigState, QorSwitchApi::ConfigState_t, D::Unknown,
    {D::Unknown, W::Unknown}, {D::Clean, W::clean}, {D::Altered, W::altered}, {D::__LAST__, W::__LAST__})

QOR_ENUM_ASSOCIATION(EnumConverter, moduleVersion, Dto::ModuleVersion, QorSwitchApi::ModuleVersion_t, std::nullopt,
    {D::Application, W::Application}, {D::API, W::API}, {D::Package, W::Package}, {D::__LAST__, W::__LAST__})

// The domain counts from -1 where the wire counts from 0.
QOR_ENUM_ASSOCIATION(EnumConverter, ethMode, Dto::EthMode, QorSwitchApi::EthMode_t, D::Unknown,
    {D::Unknown, W::Unknown}, {D::KR, W::KR}, {D::KR2, W::KR2}, {D::KR4, W::KR4}, {D::SGMII, W::SGMII},
    {D::_1000BASE_X, W::_1000BASE_X}, {D::__LAST__, W::__LAST__})

QOR_ENUM_ASSOCIATION(EnumConverter, ethSpeed, Dto::EthSpeed, QorSwitchApi::EthSpeed_t, D::Unknown,
    {D::Unknown, W::Unknown}, {D::S1G, W::S1G}, {D::S10G, W::S10G}, {D::S12_5G, W::S12_5G}, {D::S20G, W::S20G},
    {D::S25G, W::S25G}, {D::S40G, W::S40G}, {D::S50G, W::S50G}, {D::S100G, W::S100G}, {D::__LAST__, W::__LAST__})

// Paired by name: the two enums order Disable and FC_FEC differently.
QOR_ENUM_ASSOCIATION(EnumConverter, ethFecType, Dto::EthFecType, QorSwitchApi::EthFecType_t, D::Unknown,
    {D::Unknown, W::Unknown}, {D::Disable, W::Disable}, {D::FC_FEC, W::FC_FEC}, {D::RS_FEC, W::RS_FEC},
    {D::__LAST__, W::__LAST__})

QOR_ENUM_ASSOCIATION(EnumConverter, ethState, Dto::EthState, QorSwitchApi::EthState_t, D::Unknown,
    {D::Unknown, W::Unknown}, {D::NotConfigured, W::NotConfigured}, {D::InReset, W::InReset},
    {D::LinkDown, W::LinkDown}, {D::InitIntProgress, W::InitIntProgress}, {D::LinkUp, W::LinkUp},
    {D::MacLinkDown, W::MacLinkDown}, {D::Failure, W::Failure}, {D::__LAST__, W::__LAST__})

QOR_ENUM_ASSOCIATION(EnumConverter, ethFailureSts, Dto::EthFailureSts, QorSwitchApi::EthFailureSts_t, D::Unknown,
    {D::Unknown, W::Unknown}, {D::NoFailure, W::NoFailure}, {D::SignalStabilityFailed, W::SignalStabilityFailed},
    {D::TrainingFailed, W::TrainingFailed}, {D::AlignmentTimerExpired, W::AlignmentTimerExpired},
    {D::ConfidenceIntervalTimerExpired, W::ConfidenceIntervalTimerExpired},
    {D::CreatePortFailed, W::CreatePortFailed}, {D::__LAST__, W::__LAST__})

// The domain counts from -1 where the wire counts from 0.
QOR_ENUM_ASSOCIATION(EnumConverter, ifType, Dto::IfType, QorSwitchApi::IfType_t, D::Unknown,
    {D::Unknown, W::Unknown}, {D::Ethernet, W::Ethernet}, {D::BasicPrs, W::BasicPrs}, {D::BasicLag, W::BasicLag},
    {D::Virtual, W::Virtual}, {D::__LAST__, W::__LAST__})

QOR_ENUM_ASSOCIATION(EnumConverter, ifStatus, Dto::IfStatus, QorSwitchApi::IfStatus_t, D::Unknown,
    {D::Unknown, W::Unknown}, {D::Disabled, W::Disabled}, {D::Enabled, W::Enabled}, {D::__LAST__, W::__LAST__})

QOR_ENUM_ASSOCIATION(EnumConverter, prsState, Dto::PrsState, QorSwitchApi::PrsState_t, D::Unknown,
    {D::Unknown, W::Unknown}, {D::NotInitialized, W::NotInitialized}, {D::ResetState, W::ResetState},
    {D::WaitForEnableAutomaticSwitching, W::WaitForEnableAutomaticSwitching},
    {D::IsOnWorkingPath, W::IsOnWorkingPath}, {D::IsOnProtectionPath, W::IsOnProtectionPath},
    {D::ForceWorkingPath, W::ForceWorkingPath}, {D::ForceProtectionPath, W::ForceProtectionPath},
    {D::__LAST__, W::__LAST__})

QOR_ENUM_ASSOCIATION(EnumConverter, prsPath, Dto::PrsPath, QorSwitchApi::PrsPath_t, D::Unknown,
    {D::Unknown, W::Unknown}, {D::Primary, W::Primary}, {D::Secondary, W::Secondary}, {D::__LAST__, W::__LAST__})

QOR_ENUM_ASSOCIATION(EnumConverter, prsClock, Dto::PrsClock, QorSwitchApi::PrsClock_t, D::Unknown,
    {D::Unknown, W::Unknown}, {D::_3ms33, W::_3ms33}, {D::_0ms10, W::_0ms10}, {D::__LAST__, W::__LAST__})

QOR_ENUM_ASSOCIATION(EnumConverter, lagState, Dto::LagState, QorSwitchApi::LagState_t, D::Unknown,
    {D::Unknown, W::Unknown}, {D::NotInitialized, W::NotInitialized}, {D::Reset, W::Reset},
    {D::WaitEnabled, W::WaitEnabled}, {D::IsEnabled, W::IsEnabled}, {D::__LAST__, W::__LAST__})

QOR_ENUM_ASSOCIATION(EnumConverter, lacpMode, Dto::LacpMode, QorSwitchApi::LacpMode_t, D::Unknown,
    {D::Unknown, W::Unknown}, {D::Disable, W::Disable}, {D::Active, W::Active}, {D::Passive, W::Passive},
    {D::__LAST__, W::__LAST__})

QOR_ENUM_ASSOCIATION(EnumConverter, lldpTlvType, Dto::LldpTlvType, QorSwitchApi::lldpTlvType_t, std::nullopt,
    {D::EndOfLLDPU, W::EndOfLLDPU}, {D::ChassisId, W::ChassisId}, {D::PortId, W::PortId},
    {D::TimeToLive, W::TimeToLive}, {D::PortDescription, W::PortDescription}, {D::SystemName, W::SystemName},
    {D::SystemDescription, W::SystemDescription}, {D::SystemCapabilities, W::SystemCapabilities},
    {D::ManagementAddress, W::ManagementAddress}, {D::CustomTlv, W::CustomTlv},
    {D::CustomEEETlv, W::CustomEEETlv}, {D::__LAST__, W::__LAST__})

QOR_ENUM_ASSOCIATION(EnumConverter, lldpChassisIdTlvType, Dto::LldpChassisIdTlvType,
    QorSwitchApi::lldpChassisIdTlvType_t, std::nullopt,
    {D::AliasChassis, W::AliasChassis}, {D::AliasInterface, W::AliasInterface}, {D::AliasPort, W::AliasPort},
    {D::MacAddress, W::MacAddress}, {D::NetworkAddress, W::NetworkAddress}, {D::InterfaceName, W::InterfaceName},
    {D::__LAST__, W::__LAST__})

QOR_ENUM_ASSOCIATION(EnumConverter, lldpPortIdTlvType, Dto::LldpPortIdTlvType, QorSwitchApi::lldpPortIdTlvType_t,
    std::nullopt,
    {D::AliasInterface, W::AliasInterface}, {D::AliasPhysicalPort, W::AliasPhysicalPort},
    {D::MacAddress, W::MacAddress}, {D::NetworkAddress, W::NetworkAddress}, {D::InterfaceName, W::InterfaceName},
    {D::__LAST__, W::__LAST__})

QOR_ENUM_ASSOCIATION(EnumConverter, pTPPacketType, Dto::PTPPacketType, QorSwitchApi::PTPPacketType_t, D::Unknown,
    {D::Unknown, W::Unknown}, {D::Disabled, W::Disabled}, {D::IEEE, W::IEEE}, {D::UDP, W::UDP},
    {D::__LAST__, W::__LAST__})

QOR_ENUM_ASSOCIATION(EnumConverter, pTPClockMode, Dto::PTPClockMode, QorSwitchApi::PTPClockMode_t, D::Unknown,
    {D::Unknown, W::Unknown}, {D::Transparent, W::Transparent}, {D::Boundary, W::Boundary}, {D::Master, W::Master},
    {D::Slave, W::Slave}, {D::__LAST__, W::__LAST__})

QOR_ENUM_ASSOCIATION(EnumConverter, multicastFloodPolicy, Dto::MulticastFloodPolicy,
    QorSwitchApi::MulticastFloodPolicy_t, std::nullopt,
    {D::Flood, W::Flood}, {D::DropUnknown, W::DropUnknown}, {D::DropAll, W::DropAll}, {D::__LAST__, W::__LAST__})

QOR_ENUM_ASSOCIATION(EnumConverter, mirroringMode, Dto::MirroringMode, QorSwitchApi::MirroringMode_t, std::nullopt,
    {D::Rx, W::Rx}, {D::Tx, W::Tx}, {D::Both, W::Both})

QOR_ENUM_ASSOCIATION(EnumConverter, cageType, Dto::CageType, QorSwitchApi::CageType_t, std::nullopt,
    {D::SFP, W::SFP}, {D::QSFP, W::QSFP})

QOR_ENUM_ASSOCIATION(EnumConverter, flowDirection, Dto::FlowDirection, QorSwitchApi::FlowDirection_t, std::nullopt,
    {D::In, W::In}, {D::Out, W::Out})

QOR_ENUM_ASSOCIATION(EnumConverter, natFlowStatus, Dto::NatFlowStatus, QorSwitchApi::NatFlowStatus_t, std::nullopt,
    {D::Enabling, W::Enabling}, {D::Enabled, W::Enabled}, {D::Timeout, W::Timeout})

QOR_ENUM_ASSOCIATION(EnumConverter, ptpProfile, Dto::PTPProfile, QorSwitchApi::PTPProfile_t, std::nullopt,
    {D::IEEE_1588_2008, W::IEEE_1588_2008}, {D::AES67_2015, W::AES67_2015}, {D::SMPTE_2059, W::SMPTE_2059},
    {D::INTEROP_DEFAULT_AES_SMPTE, W::INTEROP_DEFAULT_AES_SMPTE}, {D::INTEROP_AES_SMPTE, W::INTEROP_AES_SMPTE})

} // namespace Qor::ZarnUboSwitchService::Service::Serialization::Thrift
