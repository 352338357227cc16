/*
 * Adds single-port lookup and speed presets to ZarnIpEthernet. Both are built on the class's
 * list-based calls. A preset fills an EthConfig_t with mode, speed and FEC, then sends one
 * Configure for the whole port list produced by Range or RangeNSP.
 */
#include "QorSwitchApi/Cli/ZarnIpEthernet.h"

#include <stdexcept>

#include "QorSwitchApi/Cli/Range.h"

namespace QorSwitchApi
{
namespace Cli
{

// Asks for one port through the list form. The first returned record is taken without checking its
// name against port.
void ZarnIpEthernet::GetEthInfo(EthInfo_t& result, std::string const& port)
{
    std::vector<EthInfo_t> infos;
    GetEthInfo(infos, std::vector<std::string>{port});
    if (infos.empty())
    {
        throw std::runtime_error("IfName " + port + " not found");
    }
    result = infos.front();
}

void ZarnIpEthernet::ConfigurePreset(EthMode_t::type mode, EthSpeed_t::type speed, EthFecType_t::type fec,
                                     std::vector<std::string> const& ports)
{
    // Fields other than Mode, Speed and FecType keep the values of a default-constructed
    // EthConfig_t.
    EthConfig_t config;
    config.Mode = mode;
    config.Speed = speed;
    config.FecType = fec;
    Configure(config, ports);
}

// Each preset is a single Configure call. Any exception from the client reaches the caller, and
// nothing here undoes an earlier preset.
void ZarnIpEthernet::setSFP_24x10G()
{
    ConfigurePreset(EthMode_t::KR, EthSpeed_t::S10G, EthFecType_t::Disable, Range("eth", 1, 24, 1));
}
void ZarnIpEthernet::setSFP_24x12_5G()
{
    ConfigurePreset(EthMode_t::KR, EthSpeed_t::S12_5G, EthFecType_t::Disable, Range("eth", 1, 24, 1));
}
void ZarnIpEthernet::setSFP_12x20G()
{
    ConfigurePreset(EthMode_t::KR2, EthSpeed_t::S20G, EthFecType_t::Disable, Range("eth", 1, 24, 2));
}
void ZarnIpEthernet::setSFP_12x25G()
{
    ConfigurePreset(EthMode_t::KR2, EthSpeed_t::S25G, EthFecType_t::Disable, Range("eth", 1, 24, 2));
}
void ZarnIpEthernet::setSFP_6x40G()
{
    ConfigurePreset(EthMode_t::KR4, EthSpeed_t::S40G, EthFecType_t::Disable, Range("eth", 1, 24, 4));
}
void ZarnIpEthernet::setQSFP_24x_25G()
{
    ConfigurePreset(EthMode_t::KR, EthSpeed_t::S25G, EthFecType_t::RS_FEC, Range("eth", 25, 30, 1));
}
void ZarnIpEthernet::setQSFP_6x_100G()
{
    ConfigurePreset(EthMode_t::KR4, EthSpeed_t::S100G, EthFecType_t::RS_FEC, RangeNSP("eth", 25, 30, 1));
}

} // namespace Cli
} // namespace QorSwitchApi
