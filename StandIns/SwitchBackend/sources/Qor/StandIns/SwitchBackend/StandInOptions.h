#pragma once

#include <optional>
#include <string>
#include <vector>

namespace Qor
{
namespace StandIns
{
namespace SwitchBackend
{

struct StandInOptions
{
    std::string address = "127.0.0.1";
    int port = 1976;                // 0: any free port
    std::optional<int> controlPort; // no side channel unless given; 0: any free port
    bool framed = false;            // framed transport instead of buffered
    bool compact = false;           // compact protocol instead of binary
    bool recovery = false;          // started as the backend's recovery mode
    bool exitOnStdinEnd = false;    // stop when standard input reaches its end
    bool help = false;

    // Throws std::invalid_argument with a message naming the bad argument.
    static StandInOptions Parse(std::vector<std::string> const& arguments);
    static std::string Usage();
};

} // namespace SwitchBackend
} // namespace StandIns
} // namespace Qor
