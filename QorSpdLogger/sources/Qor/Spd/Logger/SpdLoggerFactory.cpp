/*
 * Builds named SpdLogger instances over the one rotating file sink made at construction. Each
 * logger gets its initial level from the per-name map or else the default. The diagnostic context
 * is a member, so every CreateNDC call returns the same object.
 */
#include "Qor/Spd/Logger/SpdLoggerFactory.h"

#include <spdlog/sinks/rotating_file_sink.h>

#include "Qor/Spd/Logger/SpdLogger.h"

namespace Qor
{
namespace Spd
{
namespace Logger
{

// The file name is the path, a dot and the extension. For example, "default" and "log" give
// "default.log".
SpdLoggerFactory::SpdLoggerFactory(std::string const& path, std::string const& extension, unsigned long maxSize,
                                   unsigned long maxFiles, bool forceFlush, Level defaultLevel,
                                   std::map<std::string, Level> const& levels)
    : m_sink(std::make_shared<spdlog::sinks::rotating_file_sink_mt>(path + "." + extension, maxSize, maxFiles,
                                                                    forceFlush)),
      m_defaultLevel(defaultLevel),
      m_levels(levels)
{
}

std::shared_ptr<qor::logging::ILogger> SpdLoggerFactory::Create(std::string const& name)
{
    auto logger = std::make_shared<SpdLogger>(name, m_sink);
    auto const found = m_levels.find(name);
    // The lookup matches the exact name; an unlisted name gets m_defaultLevel. SetLevel also
    // flushes the shared file.
    logger->SetLevel(found != m_levels.end() ? found->second : m_defaultLevel);
    return logger;
}

qor::logging::INestedDiagnosticContext& SpdLoggerFactory::CreateNDC()
{
    return m_ndc;
}

} // namespace Logger
} // namespace Spd
} // namespace Qor
