/*
 * Serves LLDP in memory. The local configuration is stored in the shared state and updated field
 * by field. The neighbour table is not stored: it always comes from FixedData, and SetConfig does
 * not affect it.
 */
#include "LLDP.h"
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

class LldpHandler : public LLDPIf, private HandlerBase
{
public:
    using HandlerBase::HandlerBase;

    // Takes the fields that are set and keeps the others.
    void SetConfig(Header_t const& header, lldpConfig_t const& config) override
    {
        QOR_STANDIN_ENTER(header, config);
        auto state = LockState();
        auto& stored = state->lldpConfig;
        // Each optional field is copied only when its __isset flag is set. A request that sets
        // only TTL therefore changes TTL and keeps the stored name, description, management IP and
        // chassis id.
        if (config.__isset.SystemName)
        {
            stored.__set_SystemName(config.SystemName);
        }
        if (config.__isset.SystemDescr)
        {
            stored.__set_SystemDescr(config.SystemDescr);
        }
        if (config.__isset.ManagementIP)
        {
            stored.__set_ManagementIP(config.ManagementIP);
        }
        if (config.__isset.ChassisId)
        {
            stored.__set_ChassisId(config.ChassisId);
        }
        if (config.__isset.TTL)
        {
            stored.__set_TTL(config.TTL);
        }
    }

    void GetConfig(lldpConfig_t& _return, Header_t const& header) override
    {
        QOR_STANDIN_ENTER(header);
        // The handle returned by LockState lives until the end of this statement, so the copy is
        // taken while it is held.
        _return = LockState()->lldpConfig;
    }

    void GetInfo(std::vector<lldpInfo_t>& _return, Header_t const& header) override
    {
        QOR_STANDIN_ENTER(header);
        // Any set of calls returns the same neighbour list.
        _return = FixedData::LldpNeighbours();
    }
};

} // namespace

std::shared_ptr<apache::thrift::TProcessor> MakeLldpService(HandlerContext const& context)
{
    return std::make_shared<LLDPProcessor>(std::make_shared<LldpHandler>(context));
}

} // namespace SwitchBackend
} // namespace StandIns
} // namespace Qor
