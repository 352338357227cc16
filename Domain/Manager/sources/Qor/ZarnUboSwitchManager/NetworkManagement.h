#pragma once

#include <memory>
#include <string>

#include "Qor/NetApi/NetworkInterface.h"
#include "Qor/ZarnUboSwitch/Domain/Dto/IPAddress.h"
#include "Qor/ZarnUboSwitchManager/NetworkSettings.h"
#include "qor/logging/ILogger.h"

namespace Qor::ZarnUboSwitch::Domain::Manager
{

// The management computer's own settings: IP settings of the managed
// interface, host name, network restart and reboot. Every operation reads
// the files afresh, so edits made by other programs are kept, and a failed
// edit is dropped with its Augeas tree.
class NetworkManagement
{
public:
    explicit NetworkManagement(NetworkSettings settings = {});

    static Dto::IPAddress GetIpAddress(NetworkSettings const& settings = {});
    // Throws std::logic_error when no host name is stored.
    static std::string GetHostname(NetworkSettings const& settings = {});

    void SetIpAddress(Dto::IPAddress const& requested);
    void SetHostname(std::string const& name);
    void RestartNetworkService();
    void Reboot();

    static NetApi::NetworkInterface PrepareNewInterface(NetApi::NetworkInterface const& current,
                                                        Dto::IPAddress const& requested);

private:
    [[noreturn]] void ThrowError(std::string const& message) const;

    std::shared_ptr<qor::logging::ILogger> m_logger;
    NetworkSettings m_settings;
};

} // namespace Qor::ZarnUboSwitch::Domain::Manager
