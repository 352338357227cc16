#pragma once

#include <memory>

#include <thrift/transport/TSocket.h>

#include "Qor/ThriftSupport/ResolvedAddress.h"

namespace Qor
{
namespace ThriftSupport
{

// Client socket for a connection that makes one call and is closed: it
// connects to the addresses kept by a ResolvedAddress instead of looking the
// host up on every open, and closes without the separate shutdown(), which
// close() does anyway. Everything else (time-outs, linger, no-delay, the
// connect with its time-out, reads and writes) is the library socket's own.
class ResolvedClientSocket : public apache::thrift::transport::TSocket
{
public:
    ResolvedClientSocket(std::shared_ptr<ResolvedAddress> address,
                         std::shared_ptr<apache::thrift::TConfiguration> config);
    ~ResolvedClientSocket() override;

    // Tries the kept addresses in order; when none connects, the address is
    // looked up again on the next open and the last failure is thrown.
    void open() override;
    void close() override;

private:
    std::shared_ptr<ResolvedAddress> m_address;
};

} // namespace ThriftSupport
} // namespace Qor
