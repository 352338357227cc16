/*
 * Builds distinct sample objects for the switch-operation tests, one builder for each record type.
 * The boolean flags decide which optional fields are set, so one table row can exercise a record
 * with its optionals and another without them. Route and Flow build their addresses through
 * Address, which sets or leaves out the optional mask and gateway. The builders share no state,
 * and each call returns a fresh object.
 */
#include "Support/SampleValues.h"

#include <utility>

namespace QorTest::Samples
{

using namespace Dto;

IPAddress Address(std::string const& text, bool withOptionals)
{
    IPAddress address;
    address.Address = text;
    if (withOptionals)
    {
        // The mask and gateway are set only with the optionals; without them only the address text
        // is set.
        address.SubNetMask = std::string("255.255.255.0");
        address.DefaultGateway = std::string("10.0.0.1");
    }
    return address;
}

ConfigFile File(std::string const& name, bool withOptionals, bool withBaseType)
{
    ConfigFile file;
    file.Name = name;
    if (withOptionals)
    {
        file.Type = ConfigType::Debug;
        file.Comment = std::string("");
        file.State = ConfigState::Altered;
        file.BaseName = std::string("base");
        // BaseType is added only when both flags are true, since it sits inside the optionals
        // branch.
        if (withBaseType)
        {
            file.BaseType = ConfigType::Unknown;
        }
    }
    return file;
}

McRoute Route(std::string const& source, std::vector<std::string> interfaces, bool withDescription)
{
    McRoute route;
    // The source address has its optionals and the destination does not, so each path through
    // Address is covered.
    route.Key.IpSrc = Address(source, true);
    route.Key.IpDst = Address("239.1.1.1", false);
    route.Key.VlanId = -7;
    route.IfList = std::move(interfaces);
    if (withDescription)
    {
        route.Description = std::string("studio A");
    }
    return route;
}

McRoute Route(std::string const& source, bool withDescription)
{
    // The interfaces are given in this order, not sorted, so a test can check that the order is
    // kept.
    return Route(source, {"eth2", "eth1"}, withDescription);
}

NatFlow Flow(FlowDirection direction, bool withStatus, bool withRewrite)
{
    NatFlow flow;
    flow.FlowDirection = direction;
    flow.InFlow.DestinationIp = Address("192.168.0.9", true);
    flow.InFlow.DestinationPort = -1;
    flow.InFlow.NextHop = "eth3";
    flow.OutFlow.DestinationIp = Address("172.16.0.1", false);
    if (withRewrite)
    {
        flow.InFlow.NewDestinationIp = Address("10.1.1.9", false);
        flow.OutFlow.IncommingVlanId = 4095;
    }
    if (withStatus)
    {
        flow.Status = NatFlowStatus::Timeout;
    }
    return flow;
}

IfIpConfig IpConfig(bool withOptionals)
{
    IfIpConfig config;
    // The IPv6 flag is set after Address, which does not set it; with optionals, the mask and
    // gateway come with the IPv6 address too.
    config.Ip = Address("fe80::1", withOptionals);
    config.Ip.bIpv6 = true;
    if (withOptionals)
    {
        config.Dhcp = false;
    }
    return config;
}

PTPConfig Ptp(std::int8_t domain, bool withOptionals, bool withClockMode)
{
    PTPConfig config;
    config.Domain = domain;
    config.PacketType = PTPPacketType::UDP;
    if (withClockMode)
    {
        config.ClockMode = PTPClockMode::Boundary;
    }
    config.IfList = {"eth1", "eth2"};
    if (withOptionals)
    {
        config.Profile = PTPProfile::SMPTE_2059;
        if (withClockMode)
        {
            // The empty slave list is set only when both flags are true, so the list is present
            // but empty rather than unset.
            config.SlaveIfList = std::vector<std::string>{};
        }
    }
    return config;
}

VlanProp Prop(bool withPolicy)
{
    VlanProp prop;
    if (withPolicy)
    {
        prop.MulticastFloodPolicy = MulticastFloodPolicy::DropUnknown;
    }
    return prop;
}

LldpConfig SomeLldpConfig(bool full)
{
    LldpConfig config;
    config.TTL = -1;
    if (full)
    {
        config.SystemName = std::string("switch");
        // SystemDescr is set, though to an empty string, so that `full` covers all four optional
        // fields.
        config.SystemDescr = std::string("");
        config.ManagementIP = std::string("10.0.0.2");
        config.ChassisId = std::string("00:11:22:33:44:55");
    }
    return config;
}

// Sets fewer fields than SomeLldpConfig(true): SystemDescr and ChassisId stay unset.
LldpConfig SomeLldpConfig()
{
    LldpConfig config;
    config.TTL = -1;
    config.SystemName = std::string("switch");
    config.ManagementIP = std::string("10.0.0.2");
    return config;
}

PrsParam SomePrsParam(bool withClockSource)
{
    PrsParam param;
    param.enAutoSwitching = true;
    if (withClockSource)
    {
        param.clockSource = PrsClock::_0ms10;
    }
    // Set whatever the flag, so only the clock source changes between the two forms.
    param.timeBeforeTestOtherPath = -5;
    return param;
}

} // namespace QorTest::Samples
