#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "Ethernet.h"
#include "QorSwitchApi/Cli/ServiceWrapper.h"

namespace QorSwitchApi
{
namespace Cli
{

class ZarnIpEthernet : public ServiceWrapper<EthernetClient>
{
public:
    QOR_CLI_WRAPPER(ZarnIpEthernet, Ethernet)

    void Configure(EthConfig_t const& config, std::vector<std::string> const& ports)
    {
        client->Configure(header, config, ports);
    }
    void Configure(EthConfig_t const& config, std::string const& port)
    {
        Configure(config, std::vector<std::string>{port});
    }
    void GetEthInfo(std::vector<EthInfo_t>& result, std::vector<std::string> const& ports)
    {
        client->GetEthInfo(result, header, ports);
    }
    // The first record of the reply; std::runtime_error when the reply has none.
    void GetEthInfo(EthInfo_t& result, std::string const& port);
    void GetHardwareDesc(std::vector<HwDesc_t>& result) { client->GetHardwareDesc(result, header); }

    // Speed presets of the SFP ports 1 to 24 and of the QSFP cages 25 to 30.
    void setSFP_24x10G();
    void setSFP_24x12_5G();
    void setSFP_12x20G();
    void setSFP_12x25G();
    void setSFP_6x40G();
    void setQSFP_24x_25G();
    void setQSFP_6x_100G();

private:
    void ConfigurePreset(EthMode_t::type mode, EthSpeed_t::type speed, EthFecType_t::type fec,
                         std::vector<std::string> const& ports);
};

} // namespace Cli
} // namespace QorSwitchApi
