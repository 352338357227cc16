#pragma once

#include <string>
#include <vector>

namespace Qor
{
namespace NetApi
{

// One entry of the hosts file (at most two aliases are read).
struct NetworkHost
{
    std::string ipaddr;
    std::string canonical;
    std::vector<std::string> aliases;
};

} // namespace NetApi
} // namespace Qor
