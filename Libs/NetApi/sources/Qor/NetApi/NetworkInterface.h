#pragma once

#include <string>

namespace Qor
{
namespace NetApi
{

// One stanza of the interfaces file; an absent node reads as an empty text.
struct NetworkInterface
{
    std::string name;
    std::string address;
    std::string netmask;
    std::string gateway;
    std::string method;
    std::string family;
    std::string hostname;

    friend bool operator==(NetworkInterface const& a, NetworkInterface const& b)
    {
        return a.name == b.name && a.address == b.address && a.netmask == b.netmask && a.gateway == b.gateway &&
               a.method == b.method && a.family == b.family && a.hostname == b.hostname;
    }
    friend bool operator!=(NetworkInterface const& a, NetworkInterface const& b) { return !(a == b); }
};

} // namespace NetApi
} // namespace Qor
