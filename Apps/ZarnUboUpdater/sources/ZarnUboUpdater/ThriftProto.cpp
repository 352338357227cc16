/*
 * Runs each switch-API operation as one guarded attempt. Guarded opens the client and makes the
 * call, and any std::exception becomes a logged failure and the result 1. The transport is closed
 * on every path.
 */
#include "ZarnUboUpdater/ThriftProto.h"

#include <memory>

namespace ZarnUboUpdater
{

ThriftProto::ThriftProto(const std::string& address, unsigned short port)
    : Proto(address, port),
      m_client(address, port, Timeouts),
      m_generalPurpose(std::make_shared<QorSwitchApi::Cli::ThriftClient>(m_client))
{
}

template <typename Call>
int ThriftProto::Guarded(const char* operation, Call call)
{
    int result = 0;
    try
    {
        m_client.Open();
        call();
    }
    catch (const std::exception& e)
    {
        LogFailure(operation, e.what());
        result = 1;
    }
    // Closing after a failure as well means the next operation starts on a newly opened
    // connection.
    try
    {
        m_client.transport->close();
    }
    catch (const std::exception&)
    {
        // Closing a broken connection has nothing left to report.
    }
    return result;
}

int ThriftProto::BoardUpdate(const std::string& path)
{
    return Guarded("BoardUpdate", [&] { m_generalPurpose.BoardUpdater(path); });
}

int ThriftProto::Reboot()
{
    return Guarded("Reboot", [&] { m_generalPurpose.Reboot(); });
}

} // namespace ZarnUboUpdater
