#pragma once

#include <memory>
#include <utility>

#include "Qor/Logging/Loader/Loggers.h"
#include "Qor/ZarnUboSwitchService/Client/Thrift/ZarnUboSwitchThriftClientsFabric.h"
#include "Qor/ZarnUboSwitchService/MultiplexedThrift/ProxyCallGuard.h"
#include "Qor/ZarnUboSwitchService/MultiplexedThrift/ProxyConversions.h"
#include "qor/logging/ILogger.h"

namespace Qor::ZarnUboSwitchService::Client::Thrift
{

// The shape every backend proxy shares: it owns its clients fabric (and so its
// one connection), logs under its class name, opens and closes through the
// fabric, and runs each operation through the guard on the generated client
// that Getter hands out. A proxy operation is one Forward of its generated method.
template <typename Interface, typename GeneratedClient,
          std::shared_ptr<GeneratedClient> (ZarnUboSwitchThriftClientsFabric::*Getter)()>
class ThriftProxyClient : public Interface
{
public:
    ~ThriftProxyClient() override
    {
        try
        {
            m_fabric->Close();
        }
        catch (...)
        {
            // The fabric closes once more when it goes; nothing may leave a destructor.
        }
        m_logger.reset();
        m_fabric.reset();
    }

    ThriftProxyClient(const ThriftProxyClient&) = delete;
    ThriftProxyClient& operator=(const ThriftProxyClient&) = delete;

    void Open() override
    {
        ProxyCallGuard::Run(m_logger, [this] { m_fabric->Open(); });
    }

    void Close() override { m_fabric->Close(); }

protected:
    ThriftProxyClient(std::shared_ptr<ZarnUboSwitchThriftClientsFabric> fabric, const char* loggerName)
        : m_fabric(std::move(fabric)),
          m_logger(Qor::Logging::Loader::Loggers::GetInstance()->GetLogger(loggerName))
    {
    }

    // Gets the generated client and runs operation(client) inside the guard.
    template <typename Operation>
    decltype(auto) Call(Operation&& operation)
    {
        return ProxyCallGuard::Run(m_logger,
                                   [&]() -> decltype(auto)
                                   {
                                       const std::shared_ptr<GeneratedClient> client = ((*m_fabric).*Getter)();
                                       return operation(*client);
                                   });
    }

    // Calls the generated method with the arguments in their wire forms and gives
    // back the reply in its domain form, the converters chosen by type.
    template <typename Method, typename... Args>
    auto Forward(Method method, const Args&... args)
    {
        return Call([&](GeneratedClient& client) { return Invoke(client, method, args...); });
    }

private:
    std::shared_ptr<ZarnUboSwitchThriftClientsFabric> m_fabric;
    std::shared_ptr<qor::logging::ILogger> m_logger;
};

} // namespace Qor::ZarnUboSwitchService::Client::Thrift
