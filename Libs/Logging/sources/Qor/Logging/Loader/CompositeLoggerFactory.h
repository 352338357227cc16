#pragma once

#include <memory>
#include <vector>

#include "Qor/Logging/Loader/DummyNestedDiagnosticContext.h"
#include "qor/logging/ILoggerFactory.h"

namespace Qor
{
namespace Logging
{
namespace Loader
{

// Joins the logger factories of every loaded library, in configuration order.
class CompositeLoggerFactory : public qor::logging::ILoggerFactory
{
public:
    explicit CompositeLoggerFactory(std::vector<std::unique_ptr<qor::logging::ILoggerFactory>> factories);

    // Always a new CompositeLogger; a throwing library factory ends the
    // collection for that name ("Createion Error On Logger: " on standard output).
    std::shared_ptr<qor::logging::ILogger> Create(std::string const& name) override;
    qor::logging::INestedDiagnosticContext& CreateNDC() override;

    std::size_t GetFactoryCount() const { return m_factories.size(); }

private:
    std::vector<std::unique_ptr<qor::logging::ILoggerFactory>> m_factories;
    DummyNestedDiagnosticContext m_context;
};

} // namespace Loader
} // namespace Logging
} // namespace Qor
