#pragma once

#include <map>
#include <memory>
#include <string>

#include <spdlog/sinks/sink.h>

#include "Qor/Spd/Logger/DummyNestedDiagnosticContext.h"
#include "qor/logging/ILoggerFactory.h"

namespace Qor
{
namespace Spd
{
namespace Logger
{

// Owns one size-rotated log file ("path.extension") and makes named loggers
// that all write into it.
class SpdLoggerFactory : public qor::logging::ILoggerFactory
{
public:
    using Level = qor::logging::ILogger::Level;

    // Opens the file; with forceFlush an earlier non-empty file is rotated first.
    SpdLoggerFactory(std::string const& path, std::string const& extension, unsigned long maxSize,
                     unsigned long maxFiles, bool forceFlush, Level defaultLevel,
                     std::map<std::string, Level> const& levels);

    // A new, unrecorded logger at its configured initial level.
    std::shared_ptr<qor::logging::ILogger> Create(std::string const& name) override;
    qor::logging::INestedDiagnosticContext& CreateNDC() override;

private:
    DummyNestedDiagnosticContext m_ndc;
    std::shared_ptr<spdlog::sinks::sink> m_sink;
    Level m_defaultLevel;
    std::map<std::string, Level> m_levels;
};

} // namespace Logger
} // namespace Spd
} // namespace Qor
