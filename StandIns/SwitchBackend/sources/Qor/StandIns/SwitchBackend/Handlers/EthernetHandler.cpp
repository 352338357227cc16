/*
 * Serves the Ethernet service: port configurations live in the shared state keyed by port name,
 * while the reported port details come from FixedData, built from a port's index and its stored
 * configuration.
 */
#include "Ethernet.h"
#include "Qor/StandIns/SwitchBackend/FixedData.h"
#include "Qor/StandIns/SwitchBackend/ServiceCatalog.h"

namespace Qor
{
namespace StandIns
{
namespace SwitchBackend
{

using namespace QorSwitchApi;

namespace
{

class EthernetHandler : public EthernetIf, private HandlerBase
{
public:
    using HandlerBase::HandlerBase;

    void Configure(Header_t const& header, EthConfig_t const& Config, std::vector<std::string> const& EthList) override
    {
        QOR_STANDIN_ENTER(header, Config, EthList);
        auto state = LockState();
        // Every name is checked before any write, so one unknown name refuses the whole call and
        // no port changes.
        RequireAll(state->portConfigs, EthList, "port");
        for (auto const& name : EthList)
        {
            state->portConfigs[name] = Config;
        }
    }

    // No name asks for every port; unknown names are left out of the answer.
    void GetEthInfo(std::vector<EthInfo_t>& _return, Header_t const& header,
                    std::vector<std::string> const& EthList) override
    {
        QOR_STANDIN_ENTER(header, EthList);
        auto state = LockState();
        // An empty list means every port, in the order of the state's port names.
        std::vector<std::string> const& names = EthList.empty() ? state->portNames : EthList;
        for (auto const& name : names)
        {
            auto const config = state->portConfigs.find(name);
            if (config != state->portConfigs.end())
            {
                // PortIndex turns the name back into the index FixedData builds from.
                _return.push_back(FixedData::EthInfo(FixedData::PortIndex(name), config->second));
            }
        }
    }

    void GetHardwareDesc(std::vector<HwDesc_t>& _return, Header_t const& header) override
    {
        QOR_STANDIN_ENTER(header);
        for (std::size_t index = 0; index < FixedData::PortCount; ++index)
        {
            HwDesc_t port;
            // Ports are numbered from 1: index 0 gives Port 1 and index 47 gives Port 48, which
            // fits in int8.
            port.Port = static_cast<std::int8_t>(index + 1);
            port.NbSubPort = 1;
            _return.push_back(port);
        }
    }
};

} // namespace

std::shared_ptr<apache::thrift::TProcessor> MakeEthernetService(HandlerContext const& context)
{
    return std::make_shared<EthernetProcessor>(std::make_shared<EthernetHandler>(context));
}

} // namespace SwitchBackend
} // namespace StandIns
} // namespace Qor
