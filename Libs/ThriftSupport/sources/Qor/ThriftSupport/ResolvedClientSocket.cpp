/*
 * Opens a TSocket by walking the address list cached in a shared ResolvedAddress instead of
 * resolving the host on each open. When every address fails, it asks the cache to forget that
 * list, so the next open looks the host up again.
 */
#include "Qor/ThriftSupport/ResolvedClientSocket.h"

#include <netdb.h>
#include <unistd.h>

#include <thrift/transport/TTransportException.h>

namespace Qor
{
namespace ThriftSupport
{

using apache::thrift::transport::TTransportException;

ResolvedClientSocket::ResolvedClientSocket(std::shared_ptr<ResolvedAddress> address,
                                           std::shared_ptr<apache::thrift::TConfiguration> config)
    : TSocket(address->Host(), address->Port(), std::move(config)),
      m_address(std::move(address))
{
}

ResolvedClientSocket::~ResolvedClientSocket()
{
    close();
}

void ResolvedClientSocket::open()
{
    if (isOpen())
    {
        return;
    }
    std::shared_ptr<addrinfo const> const addresses = m_address->Get();
    for (addrinfo const* address = addresses.get(); address != nullptr; address = address->ai_next)
    {
        try
        {
            openConnection(const_cast<addrinfo*>(address));
            return;
        }
        catch (TTransportException&)
        {
            // Each failed attempt is closed before the next address is tried, so each try starts
            // with no descriptor.
            close();
            // Only the last address's failure is rethrown; failures on earlier addresses are
            // swallowed.
            if (address->ai_next == nullptr)
            {
                m_address->Forget(addresses);
                throw;
            }
        }
    }
}

void ResolvedClientSocket::close()
{
    if (socket_ != THRIFT_INVALID_SOCKET)
    {
        ::close(socket_);
        socket_ = THRIFT_INVALID_SOCKET;
    }
    TSocket::close();
}

} // namespace ThriftSupport
} // namespace Qor
