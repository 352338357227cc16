/*
 * Stores PTP configurations in a map keyed by domain. SetConfig writes a whole configuration.
 * AddInterfaces, RemoveInterfaces and DelConfig work only on a domain that already exists and find
 * it through Existing, which refuses unknown domains with NotFound.
 */
#include <algorithm>

#include "PTP.h"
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

// One configuration per PTP domain; setting a domain again replaces it.
class PtpHandler : public PTPIf, private HandlerBase
{
public:
    using HandlerBase::HandlerBase;

    void SetConfig(Header_t const& header, PTPConfig_t const& config) override
    {
        QOR_STANDIN_ENTER(header, config);
        // The whole configuration is replaced, including its IfList, so interfaces added earlier
        // are lost unless the new config lists them. No lookup is done, so this call also creates
        // new domains.
        LockState()->ptpConfigs[config.Domain] = config;
    }

    void AddInterfaces(Header_t const& header, int8_t Domain, std::vector<std::string> const& IfList) override
    {
        QOR_STANDIN_ENTER(header, Domain, IfList);
        auto state = LockState();
        auto& interfaces = Existing(*state, Domain).IfList;
        for (auto const& name : IfList)
        {
            // Each missing name is appended and existing names keep their places. For example,
            // {"a"} plus {"b", "a"} becomes {"a", "b"}. The names are not checked against the
            // interface map.
            if (std::find(interfaces.begin(), interfaces.end(), name) == interfaces.end())
            {
                interfaces.push_back(name);
            }
        }
    }

    void RemoveInterfaces(Header_t const& header, int8_t Domain, std::vector<std::string> const& IfList) override
    {
        QOR_STANDIN_ENTER(header, Domain, IfList);
        auto state = LockState();
        auto& interfaces = Existing(*state, Domain).IfList;
        // Each listed name is removed from the domain. Names that are not in the domain are
        // ignored.
        interfaces.erase(std::remove_if(interfaces.begin(), interfaces.end(),
                                        [&](std::string const& name)
                                        { return std::find(IfList.begin(), IfList.end(), name) != IfList.end(); }),
                         interfaces.end());
    }

    void DelConfig(Header_t const& header, int8_t Domain) override
    {
        QOR_STANDIN_ENTER(header, Domain);
        auto state = LockState();
        // Existing is called only for its NotFound refusal. Without it, erasing an unknown domain
        // would succeed silently.
        Existing(*state, Domain);
        state->ptpConfigs.erase(Domain);
    }

    void GetConfig(std::vector<PTPConfig_t>& _return, Header_t const& header) override
    {
        QOR_STANDIN_ENTER(header);
        auto state = LockState();
        for (auto const& entry : state->ptpConfigs)
        {
            // The configurations are returned in the map's iteration order, each with its current
            // IfList.
            _return.push_back(entry.second);
        }
    }

private:
    static PTPConfig_t& Existing(SwitchData& data, int8_t domain)
    {
        auto const found = data.ptpConfigs.find(domain);
        if (found == data.ptpConfigs.end())
        {
            // std::to_string promotes the int8_t, so the domain is printed as a number and not as
            // a character.
            Refuse(ErrorCode_t::NotFound, "no PTP configuration for domain " + std::to_string(domain));
        }
        // The reference points into ptpConfigs. The callers use it while they still hold the
        // locked state.
        return found->second;
    }
};

} // namespace

std::shared_ptr<apache::thrift::TProcessor> MakePtpService(HandlerContext const& context)
{
    return std::make_shared<PTPProcessor>(std::make_shared<PtpHandler>(context));
}

} // namespace SwitchBackend
} // namespace StandIns
} // namespace Qor
