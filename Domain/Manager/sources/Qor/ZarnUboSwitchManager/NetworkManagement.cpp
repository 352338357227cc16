#include "Qor/ZarnUboSwitchManager/NetworkManagement.h"

#include <stdexcept>

#include "Qor/Logging/Loader/Loggers.h"
#include "Qor/NetApi/NetworkTools.h"
#include "Qor/ZarnUboSwitch/Domain/Dto/TextForm.h"
#include "Qor/ZarnUboSwitchManager/CommandRunner.h"
#include "Qor/ZarnUboSwitchManager/ErrorReport.h"
#include "qor/logging/LogMacros.h"

namespace Qor::ZarnUboSwitch::Domain::Manager
{

using NetApi::NetworkInterface;
using NetApi::NetworkTools;

namespace
{

char const* Family(bool ipv6)
{
    return ipv6 ? "inet6" : "inet";
}

// The longest host name DNS allows.
constexpr std::size_t MaxHostnameLength = 253;
// The longest IP text: an IPv6 address with an embedded IPv4 one.
constexpr std::size_t MaxIpTextLength = 45;

// A text that the C validators would read only up to a NUL byte, or one too
// long to be valid, is refused before any pass over it.
bool Acceptable(std::string const& text, std::size_t maxLength)
{
    return text.size() <= maxLength && text.find('\0') == std::string::npos;
}

// The text as an error message shows it: cut when long, and with its control
// characters escaped when it holds a NUL byte, which would end the message.
std::string Shown(std::string const& text)
{
    return text.find('\0') == std::string::npos ? Dto::TextForm::Cut(text) : Dto::TextForm::Escape(text);
}

std::string Canonical(std::string const& text)
{
    return Acceptable(text, MaxIpTextLength) ? NetworkTools::CanonicalIpAddress(text.c_str()) : std::string();
}

} // namespace

NetworkManagement::NetworkManagement(NetworkSettings settings)
    : m_logger(Logging::Loader::Loggers::GetInstance()->GetLogger("NetworkManagement")),
      m_settings(std::move(settings))
{
}

void NetworkManagement::ThrowError(std::string const& message) const
{
    ErrorReport::Throw(m_logger, message);
}

Dto::IPAddress NetworkManagement::GetIpAddress(NetworkSettings const& settings)
{
    NetworkTools tools(settings.augeasRoot.c_str());
    auto const current = tools.GetInterface(settings.interfaceName.c_str());
    Dto::IPAddress address;
    address.bIpv6 = current.family == "inet6";
    address.Address = current.address;
    address.SubNetMask = current.netmask;
    address.DefaultGateway = current.gateway;
    return address;
}

std::string NetworkManagement::GetHostname(NetworkSettings const& settings)
{
    NetworkTools tools(settings.augeasRoot.c_str());
    char const* name = tools.GetHostname();
    if (name == nullptr)
        throw std::logic_error("No host name is stored");
    return name;
}

NetworkInterface NetworkManagement::PrepareNewInterface(NetworkInterface const& current,
                                                        Dto::IPAddress const& requested)
{
    NetworkInterface stanza;
    stanza.name = current.name;
    stanza.address = requested.Address;
    stanza.netmask = requested.SubNetMask.IsSet() ? requested.SubNetMask.ThisRef() : current.netmask;
    stanza.gateway = requested.DefaultGateway.IsSet() ? requested.DefaultGateway.ThisRef() : current.gateway;
    stanza.method = current.method;
    stanza.family = Family(requested.bIpv6);
    return stanza;
}

void NetworkManagement::SetIpAddress(Dto::IPAddress const& requested)
{
    // Only IPv4 texts are accepted, and an inet6 stanza cannot hold them: ifup
    // would refuse it and the appliance lose its management address. So with
    // the IPv6 flag no address is of the family it names.
    if (requested.bIpv6)
        ThrowError("Invalid IP Address: " + Shown(requested.Address));
    // Only canonical dotted quads reach the file.
    Dto::IPAddress canonical = requested;
    canonical.Address = Canonical(requested.Address);
    if (canonical.Address.empty())
        ThrowError("Invalid IP Address: " + Shown(requested.Address));
    if (requested.SubNetMask.IsSet())
    {
        auto const& mask = requested.SubNetMask.ThisRef();
        if (!Acceptable(mask, MaxIpTextLength) || !NetworkTools::ValidateNetMask(mask.c_str()))
        {
            ThrowError("Invalid Subnet Mask: " + Shown(mask));
        }
        canonical.SubNetMask = NetworkTools::CanonicalIpAddress(mask.c_str());
    }
    if (requested.DefaultGateway.IsSet() && !requested.DefaultGateway.ThisRef().empty())
    {
        auto const& gateway = requested.DefaultGateway.ThisRef();
        canonical.DefaultGateway = Canonical(gateway);
        if (canonical.DefaultGateway.ThisRef().empty())
            ThrowError("Invalid Default Gateway: " + Shown(gateway));
    }

    NetworkTools tools(m_settings.augeasRoot.c_str());
    char const* name = m_settings.interfaceName.c_str();
    char const* family = Family(requested.bIpv6);
    auto const current = tools.GetInterface(name, family);
    if (current.name.empty())
        ThrowError("Fail to set the IP address: no " + m_settings.interfaceName + " interface");
    auto stanza = PrepareNewInterface(current, canonical);
    // SetInterface also answers false when there was no gateway line to
    // remove; the stanza as written then tells whether the edit happened.
    if (!tools.SetInterface(name, family, stanza) && tools.GetInterface(name, family) != stanza)
    {
        ThrowError("Fail to set the IP address of " + m_settings.interfaceName);
    }
    if (!tools.Save())
        ThrowError("Fail to save the IP address of " + m_settings.interfaceName);
}

void NetworkManagement::SetHostname(std::string const& name)
{
    if (!Acceptable(name, MaxHostnameLength) || !NetworkTools::ValidateHostname(name.c_str()))
    {
        ThrowError("Invalid Hostname: " + Shown(name));
    }
    NetworkTools tools(m_settings.augeasRoot.c_str());
    if (!tools.SetHostname(name.c_str()))
        ThrowError("Fail to set the host name");
    if (!tools.Save())
        ThrowError("Fail to save the host name");
}

void NetworkManagement::RestartNetworkService()
{
    SystemTools::ProcessOptions options;
    options.deadline = m_settings.commandDeadline;
    // ifup runs even when ifdown failed, so the interfaces come back up.
    auto const down = CommandRunner::Run(m_logger, m_settings.ifdownCommand, options);
    auto const up = CommandRunner::Run(m_logger, m_settings.ifupCommand, options);
    if (down.Succeeded() && up.Succeeded())
        return;
    std::string message;
    if (!down.Succeeded())
        message = CommandRunner::FailureText(m_settings.ifdownCommand, down);
    if (!up.Succeeded())
    {
        if (!message.empty() && message.back() != '\n')
            message += '\n';
        message += CommandRunner::FailureText(m_settings.ifupCommand, up);
    }
    ThrowError(message);
}

void NetworkManagement::Reboot()
{
    SystemTools::ProcessOptions options;
    options.deadline = m_settings.commandDeadline;
    CommandRunner::RunOrThrow(m_logger, m_settings.rebootCommand, options);
}

} // namespace Qor::ZarnUboSwitch::Domain::Manager
