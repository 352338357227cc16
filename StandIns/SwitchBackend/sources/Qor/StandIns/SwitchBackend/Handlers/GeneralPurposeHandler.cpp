/*
 * Serves the GeneralPurpose service: versions and the unique id come from FixedData, and user
 * flags are kept in the shared state. A text summary of the state is returned by one method and
 * written to standard error by another. Board update and reboot do nothing past entering the gate.
 */
#include <iostream>
#include <sstream>

#include "GeneralPurpose.h"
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

class GeneralPurposeHandler : public GeneralPurposeIf, private HandlerBase
{
public:
    using HandlerBase::HandlerBase;

    void GetVersion(std::string& _return, Header_t const& header, ModuleVersion_t::type mod) override
    {
        QOR_STANDIN_ENTER(header, mod);
        switch (mod)
        {
        case ModuleVersion_t::Application:
            _return = FixedData::ApplicationVersion();
            return;
        case ModuleVersion_t::API:
            _return = FixedData::ApiVersion();
            return;
        case ModuleVersion_t::Package:
            _return = FixedData::PackageVersion();
            return;
        default:
            // Any value outside the three named modules is refused: a raw 7 gives "no module 7".
            Refuse(ErrorCode_t::InvalidArgument, "no module " + std::to_string(static_cast<int>(mod)));
        }
    }

    void GetUniqueId(std::string& _return, Header_t const& header) override
    {
        QOR_STANDIN_ENTER(header);
        _return = FixedData::UniqueId();
    }

    // Only recorded: the path is neither opened nor checked, nothing is flashed.
    void BoardUpdater(Header_t const& header, std::string const& updateFilePath) override
    {
        QOR_STANDIN_ENTER(header, updateFilePath);
    }

    // Only recorded: nothing is restarted.
    void Reboot(Header_t const& header) override { QOR_STANDIN_ENTER(header); }

    void DumpCurrentConfigToLog(Header_t const& header) override
    {
        QOR_STANDIN_ENTER(header);
        // Dump takes the lock itself, so it is called here with no lock held.
        std::string dump = Dump();
        std::cerr << "switch-backend-standin: current configuration\n" << dump << std::flush;
    }

    void DumpCurrentConfig(std::string& _return, Header_t const& header) override
    {
        QOR_STANDIN_ENTER(header);
        _return = Dump();
    }

    int64_t GetUserFlags(Header_t const& header) override
    {
        QOR_STANDIN_ENTER(header);
        // The lock is held only for this read and released when the temporary goes away.
        return LockState()->userFlags;
    }

    void SetUserFlags(Header_t const& header, int64_t Flags) override
    {
        QOR_STANDIN_ENTER(header, Flags);
        LockState()->userFlags = Flags;
    }

private:
    // Gives counts only, not contents, all read under one lock so they describe the same moment of
    // the state.
    std::string Dump()
    {
        auto state = LockState();
        std::ostringstream text;
        text << "configuration: " << state->currentConfig << "\n"
             << "interfaces: " << state->interfaces.size() << "\n"
             << "vlans: " << state->vlans.size() << "\n"
             << "multicast routes: " << state->routes.size() << "\n"
             << "mirroring sessions: " << state->mirroringSessions.size() << "\n"
             << "nat configurations: " << state->nats.size() << "\n"
             << "nat flows: " << state->flows.size() << "\n"
             << "ptp configurations: " << state->ptpConfigs.size() << "\n"
             << "user flags: " << state->userFlags << "\n";
        return text.str();
    }
};

} // namespace

std::shared_ptr<apache::thrift::TProcessor> MakeGeneralPurposeService(HandlerContext const& context)
{
    return std::make_shared<GeneralPurposeProcessor>(std::make_shared<GeneralPurposeHandler>(context));
}

} // namespace SwitchBackend
} // namespace StandIns
} // namespace Qor
