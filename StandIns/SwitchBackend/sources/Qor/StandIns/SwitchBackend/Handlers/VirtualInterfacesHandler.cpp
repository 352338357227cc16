/*
 * Creates or replaces virtual interfaces in the shared interface map. Each one becomes an IfInfo_t
 * of type Virtual that carries its own IP configuration and VID. It has no member ports, so
 * PerPort in the interface service gives it an empty counter list.
 */
#include "Qor/StandIns/SwitchBackend/FixedData.h"
#include "Qor/StandIns/SwitchBackend/ServiceCatalog.h"
#include "VirtualInterfaces.h"

namespace Qor
{
namespace StandIns
{
namespace SwitchBackend
{

using namespace QorSwitchApi;

namespace
{

// A virtual interface is an interface of type Virtual with its own IP
// configuration and VLAN id.
class VirtualInterfacesHandler : public VirtualInterfacesIf, private HandlerBase
{
public:
    using HandlerBase::HandlerBase;

    void Configure(Header_t const& header, std::string const& interfaceName, IfIpConfig_t const& ipConfig,
                   int16_t vid) override
    {
        QOR_STANDIN_ENTER(header, interfaceName, ipConfig, vid);
        auto state = LockState();
        if (interfaceName.empty())
        {
            Refuse(ErrorCode_t::InvalidArgument, "virtual interface name is empty");
        }
        auto const existing = state->interfaces.find(interfaceName);
        // An existing virtual interface with this name is reconfigured. Any other kind of
        // interface with that name is refused.
        if (existing != state->interfaces.end() && existing->second.Type != IfType_t::Virtual)
        {
            Refuse(ErrorCode_t::AlreadyInUse, "interface '" + interfaceName + "' exists already");
        }
        IfInfo_t info;
        info.Type = IfType_t::Virtual;
        // Reconfiguring builds a fresh record, so an earlier SetStatus or AddToVlan is lost. The
        // VLAN list becomes just {vid}.
        info.Status = IfStatus_t::Enabled;
        info.Vid = vid;
        // A virtual interface has no port of its own, so it takes the switch's main MAC.
        info.MacAddr = FixedData::MainMacAddress();
        info.Vlan = {vid};
        // The setter marks the optional IP configuration as set, so GetInfo reports it.
        info.__set_IpConfig(ipConfig);
        state->interfaces[interfaceName] = info;
    }
};

} // namespace

std::shared_ptr<apache::thrift::TProcessor> MakeVirtualInterfacesService(HandlerContext const& context)
{
    return std::make_shared<VirtualInterfacesProcessor>(std::make_shared<VirtualInterfacesHandler>(context));
}

} // namespace SwitchBackend
} // namespace StandIns
} // namespace Qor
