/*
 * Caches one getaddrinfo result for a host and port behind a mutex. Get returns the cached list or
 * looks it up. Forget drops the list only if it is still the one the caller failed with, so a
 * newer look-up made by another thread survives.
 */
#include "Qor/ThriftSupport/ResolvedAddress.h"

#include <netdb.h>
#include <sys/socket.h>

#include <cstring>
#include <utility>

#include <thrift/TOutput.h>
#include <thrift/transport/TTransportException.h>

namespace Qor
{
namespace ThriftSupport
{

using apache::thrift::transport::TTransportException;

ResolvedAddress::ResolvedAddress(std::string host, int port)
    : m_host(std::move(host)),
      m_port(port)
{
}

std::shared_ptr<addrinfo const> ResolvedAddress::Get()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    // Callers hold the list through shared_ptr, and freeaddrinfo runs only when the last holder
    // lets go. A list dropped by Forget therefore stays valid for any connect still walking it.
    if (m_addresses)
    {
        return m_addresses;
    }
    // The look-up, its texts and its order of addresses are the library socket's own.
    if (m_port < 0 || m_port > 0xFFFF)
    {
        throw TTransportException(TTransportException::BAD_ARGS, "Specified port is invalid");
    }
    addrinfo hints;
    std::memset(&hints, 0, sizeof(hints));
    hints.ai_family = PF_UNSPEC;
    hints.ai_socktype = SOCK_STREAM;
    // AI_PASSIVE matters only for a null host name. AI_ADDRCONFIG leaves out address families that
    // have no configured local address.
    hints.ai_flags = AI_PASSIVE | AI_ADDRCONFIG;
    std::string const port = std::to_string(m_port);
    addrinfo* list = nullptr;
    int const error = getaddrinfo(m_host.c_str(), port.c_str(), &hints, &list);
    // Nothing is cached on failure, so the next Get looks the host up again.
    if (error != 0 || list == nullptr)
    {
        std::string const text = "TSocket::open() getaddrinfo() <Host: " + m_host + " Port: " + port + ">" +
                                 (error != 0 ? gai_strerror(error) : "");
        apache::thrift::GlobalOutput(text.c_str());
        throw TTransportException(TTransportException::NOT_OPEN, "Could not resolve host for client socket.");
    }
    m_addresses =
        std::shared_ptr<addrinfo const>(list, [](addrinfo const* kept) { freeaddrinfo(const_cast<addrinfo*>(kept)); });
    return m_addresses;
}

void ResolvedAddress::Forget(std::shared_ptr<addrinfo const> const& failed)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    // This is a pointer comparison: a list that was replaced after the failure is kept.
    if (m_addresses == failed)
    {
        m_addresses.reset();
    }
}

} // namespace ThriftSupport
} // namespace Qor
