#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace QorSwitchApi
{
namespace Cli
{

// Interface names "<prefix><port>/<sub-port>" for the ports begin..end.
// Below port 25 the step spaces the ports; the cages 25 to 30 are each
// listed with their sub-ports 1, 1+step, ... up to 4. Empty when begin is
// not below end, end is above 30, or step is 0.
std::vector<std::string> Range(std::string const& prefix, uint32_t begin, uint32_t end, uint32_t step);

// The same with one name per port (sub-port 1); from port 25 on every cage.
std::vector<std::string> RangeNSP(std::string const& prefix, uint32_t begin, uint32_t end, uint32_t step);

} // namespace Cli
} // namespace QorSwitchApi
