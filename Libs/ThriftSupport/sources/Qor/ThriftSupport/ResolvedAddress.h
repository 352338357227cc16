#pragma once

#include <memory>
#include <mutex>
#include <string>

struct addrinfo;

namespace Qor
{
namespace ThriftSupport
{

// The addresses of one host and port, looked up on first use and kept for
// every later connection until a connect to them fails; the next use then
// looks them up again. Shared by the connections of one client; safe to use
// from several threads.
class ResolvedAddress
{
public:
    ResolvedAddress(std::string host, int port);

    // The kept address list, looked up when there is none. Throws what the
    // library's socket throws for a bad port or a failed look-up.
    std::shared_ptr<addrinfo const> Get();
    // Drops the kept list if it is still the given one (a connect to each of
    // its addresses has failed).
    void Forget(std::shared_ptr<addrinfo const> const& failed);

    std::string const& Host() const { return m_host; }
    int Port() const { return m_port; }

private:
    std::string const m_host;
    int const m_port;
    std::mutex m_mutex;
    std::shared_ptr<addrinfo const> m_addresses; // guarded by m_mutex
};

} // namespace ThriftSupport
} // namespace Qor
