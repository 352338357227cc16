/*
 * Builds lists of port interface names for the CLI: ports up to 24 get one name each with sub-port
 * 1 and are spaced by the step, while cages 25 to 30 get one name per sub-port in Range or one per
 * port in RangeNSP. Rejected bounds, and any std::exception thrown while building, yield an empty
 * list.
 */
#include "QorSwitchApi/Cli/Range.h"

#include <exception>

namespace QorSwitchApi
{
namespace Cli
{

namespace
{

constexpr uint32_t LastSfpPort = 24;
constexpr uint32_t LastCage = 30;
constexpr uint32_t SubPortsPerCage = 4;

bool Accepted(uint32_t begin, uint32_t end, uint32_t step)
{
    return begin < end && end <= LastCage && step != 0;
}

std::string Name(std::string const& prefix, uint32_t port, uint32_t subPort)
{
    return prefix + std::to_string(port) + "/" + std::to_string(subPort);
}

} // namespace

std::vector<std::string> Range(std::string const& prefix, uint32_t begin, uint32_t end, uint32_t step)
{
    std::vector<std::string> names;
    if (!Accepted(begin, end, step))
    {
        return names;
    }
    try
    {
        names.reserve(end > LastSfpPort ? (end - LastSfpPort) * SubPortsPerCage : end - begin);
        // For example, begin 23, end 26 and step 2 give p23/1, then port 25 lists sub-ports 1 and
        // 3, as does 26: five names.
        for (uint32_t port = begin; port <= end;)
        {
            if (port <= LastSfpPort)
            {
                names.push_back(Name(prefix, port, 1));
                port += step;
            }
            else
            {
                for (uint32_t subPort = 1; subPort <= SubPortsPerCage; subPort += step)
                {
                    names.push_back(Name(prefix, port, subPort));
                }
                ++port;
            }
        }
    }
    catch (std::exception const&)
    {
        names.clear();
    }
    return names;
}

std::vector<std::string> RangeNSP(std::string const& prefix, uint32_t begin, uint32_t end, uint32_t step)
{
    std::vector<std::string> names;
    if (!Accepted(begin, end, step))
    {
        return names;
    }
    try
    {
        names.reserve(end - begin);
        uint32_t increment = step;
        for (uint32_t port = begin; port <= end; port += increment)
        {
            names.push_back(Name(prefix, port, 1));
            // Once a cage above 24 has been named, later ports advance by 1; for example, begin
            // 20, end 27 and step 3 give ports 20, 23, 26 and 27.
            if (port > LastSfpPort)
            {
                increment = 1;
            }
        }
    }
    catch (std::exception const&)
    {
        names.clear();
    }
    return names;
}

} // namespace Cli
} // namespace QorSwitchApi
