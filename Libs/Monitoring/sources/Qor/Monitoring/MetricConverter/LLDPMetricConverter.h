#pragma once

#include "Qor/ZarnUboSwitch/Domain/Dto/LldpConfig.h"
#include "Qor/ZarnUboSwitch/Domain/Dto/LldpInfo.h"
#include "Qor/ZarnUboSwitch/Domain/Monitoring/ZarnUboMonitoringValues_s.h"

#include <cstdint>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

namespace Qor::Monitoring::MetricConverter
{

// Fills the local LLDP identity and the neighbour rows. TLVs are outside
// bytes: every read is checked against the string, and a TLV that does not
// qualify leaves its field empty (121 for a time-to-live).
class LLDPMetricConverter
{
public:
    using LLDPMetric = Qor::ZarnUboSwitch::Domain::Dto::Metrics::LLDPMetric;
    using LLDPInfoMetric = Qor::ZarnUboSwitch::Domain::Dto::Metrics::LLDPInfoMetric;
    template <typename T>
    using Cell = Qor::ZarnUboSwitch::Domain::Monitoring::MonitoringValueThreadSafe<T>;

    static constexpr uint16_t MalformedTTL = 121;

    static void ToMetric(const Qor::ZarnUboSwitch::Domain::Dto::LldpConfig& lldpConfig,
                         const std::string& mainMacAddress, Cell<LLDPMetric>* cell);
    static int32_t ToMetric(const std::vector<Qor::ZarnUboSwitch::Domain::Dto::LldpInfo>& lldpInfos,
                            Cell<LLDPInfoMetric>* cells);

    static LLDPMetric ToLLDPMetric(const Qor::ZarnUboSwitch::Domain::Dto::LldpConfig& lldpConfig,
                                   const std::string& mainMacAddress);
    static LLDPInfoMetric ToLLDPInfoMetric(const Qor::ZarnUboSwitch::Domain::Dto::LldpInfo& lldpInfo);
    static void ParseLLDPInfo(const Qor::ZarnUboSwitch::Domain::Dto::LldpInfo& lldpInfo, LLDPInfoMetric& record);

    // Type (7 bits) and length (9 bits); the caller guarantees two bytes.
    static std::pair<uint8_t, uint16_t> GetTlvHeader(const std::string& tlv);
    static uint16_t ExtractTTL(const std::string& tlv);
    static std::string ExtractChassisId(const std::string& tlv);
    static std::string ExtractMacAddress(const std::string& tlv);
    static std::string ExtractMelanoxInterfaceName(const std::string& tlv);
    static std::string ExtractInterfaceName(const std::string& tlv);
    static std::string ExtractDeviceName(const std::string& tlv);
    // The IPv4 management address as dotted text, empty when none.
    static std::string ExtractIPAddress(const std::string& tlv);
    // Device type, serial number, version.
    static std::tuple<std::string, std::string, std::string>
    ExtractDeviceTypeSerialNumberAndVersion(const std::string& tlv);
    static std::tuple<std::string, std::string, std::string>
    SplitDeviceTypeSerialNumberAndVersion(const std::string& text);
    static std::vector<std::string> Split(const std::string& text, const std::string& separator);
};

} // namespace Qor::Monitoring::MetricConverter
