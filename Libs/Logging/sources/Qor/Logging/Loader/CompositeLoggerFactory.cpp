/*
 * Builds a new CompositeLogger on each request by asking every library factory, in configuration
 * order, for a logger of the same name. The nested diagnostic context is a member that keeps
 * nothing, and every CreateNDC call returns that same object.
 */
#include "Qor/Logging/Loader/CompositeLoggerFactory.h"

#include <iostream>

#include "Qor/Logging/Loader/CompositeLogger.h"

namespace Qor
{
namespace Logging
{
namespace Loader
{

CompositeLoggerFactory::CompositeLoggerFactory(std::vector<std::unique_ptr<qor::logging::ILoggerFactory>> factories)
    : m_factories(std::move(factories))
{
}

std::shared_ptr<qor::logging::ILogger> CompositeLoggerFactory::Create(std::string const& name)
{
    std::vector<std::shared_ptr<qor::logging::ILogger>> loggers;
    // Loggers made before a factory throws stay in the composite, so it may cover fewer libraries
    // than configured.
    try
    {
        for (auto const& factory : m_factories)
            loggers.push_back(factory->Create(name));
    }
    catch (...)
    {
        std::cout << "Createion Error On Logger: " << name << std::endl;
    }
    return std::make_shared<CompositeLogger>(std::move(loggers));
}

qor::logging::INestedDiagnosticContext& CompositeLoggerFactory::CreateNDC()
{
    return m_context;
}

} // namespace Loader
} // namespace Logging
} // namespace Qor
