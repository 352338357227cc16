#pragma once

#include <chrono>
#include <string>
#include <vector>

namespace Qor::ZarnUboSwitch::Domain::Manager
{

// Where NetworkManagement finds the network files and its programs.
struct NetworkSettings
{
    std::string augeasRoot = "/";
    std::string interfaceName = "eth0";
    std::vector<std::string> ifdownCommand{"ifdown", "-a"};
    std::vector<std::string> ifupCommand{"ifup", "-a"};
    std::vector<std::string> rebootCommand{"reboot"};
    std::chrono::milliseconds commandDeadline{std::chrono::minutes(2)};
};

} // namespace Qor::ZarnUboSwitch::Domain::Manager
