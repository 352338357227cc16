#pragma once

#include <functional>
#include <string>
#include <vector>

namespace QorSystemTest
{

// One harmless call of a service, made on a connection of its own.
struct ServiceProbe
{
    std::string service; // multiplexed name
    std::string method;  // wire method the backend sees; empty for Management
    bool onMonitoringPort = false;
    std::function<void(int port)> call;
};

// One probe per published service, in the servers' order.
std::vector<ServiceProbe> const& ServiceProbes();

// Ethernet.GetEthInfo of every port; returns the number of ports.
std::size_t EthernetPorts(int port, int receiveTimeoutMs = 30000);

// The application exception of Ethernet.GetEthInfo of eth1/1, or "(no exception)".
std::string EthernetError(int port);

} // namespace QorSystemTest
