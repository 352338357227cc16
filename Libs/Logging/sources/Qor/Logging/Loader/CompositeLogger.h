#pragma once

#include <memory>
#include <vector>

#include "qor/logging/ILogger.h"

namespace Qor
{
namespace Logging
{
namespace Loader
{

// One logger per name over the loggers of every loaded library; it has no level
// of its own and does not filter.
class CompositeLogger : public qor::logging::ILogger
{
public:
    explicit CompositeLogger(std::vector<std::shared_ptr<qor::logging::ILogger>>&& loggers);

    void Log(Level level, std::string const& message, char const* sourceFile, std::uint64_t line) override;
    void SetLevel(Level level) override;
    // The first library logger's level; NoLog without any.
    Level GetLevel() const override;

private:
    std::vector<std::shared_ptr<qor::logging::ILogger>> const m_loggers;
};

} // namespace Loader
} // namespace Logging
} // namespace Qor
