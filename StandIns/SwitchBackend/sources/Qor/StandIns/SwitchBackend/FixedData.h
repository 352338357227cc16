#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "HardwareTypes_types.h"
#include "LldpTypes_types.h"
#include "PortTypes_types.h"

namespace Qor
{
namespace StandIns
{
namespace SwitchBackend
{

// The read-only answers of the stand-in: plausible, fixed values of a
// 48-port board, the same on every run.
class FixedData
{
public:
    static constexpr std::size_t PortCount = 48;

    static std::string PortName(std::size_t index); // "eth1/1" for index 0
    static std::string MacAddress(std::size_t index);
    static std::string MainMacAddress();
    static std::string ApplicationVersion();
    static std::string ApiVersion();
    static std::string PackageVersion();
    static std::string UniqueId(); // 16 bytes, some of them zero

    // Port index of a name made by PortName, or PortCount when it is none.
    static std::size_t PortIndex(std::string const& name);
    static QorSwitchApi::EthInfo_t EthInfo(std::size_t index, QorSwitchApi::EthConfig_t const& config);
    static QorSwitchApi::EthCnt_t Counters(std::size_t index);
    static QorSwitchApi::EthStat_t Rates(std::size_t index);

    static std::vector<std::int32_t> CageTemperatures();
    static std::vector<std::int32_t> FanSpeeds();
    static QorSwitchApi::Voltages_t Voltages();
    static std::string PicVersion();
    static QorSwitchApi::HwInfo_t BoardInfo();
    static QorSwitchApi::SystemTemperatures_t SystemTemperatures();
    static std::vector<QorSwitchApi::CageInfo_t> Cages();
    static std::vector<QorSwitchApi::lldpInfo_t> LldpNeighbours();
};

} // namespace SwitchBackend
} // namespace StandIns
} // namespace Qor
