/*
 * Logs each provider's banner in vector order at Info, framed by two 96-dash lines, and holds the
 * logger at Info only for that block.
 */
#include "Qor/LogBanner/LogLevelBannerWriter.h"

#include <string>

#include "Qor/LogBanner/ScopedInfoLevel.h"
#include "qor/logging/LogMacros.h"

namespace Qor
{
namespace LogBanner
{

LogLevelBannerWriter::LogLevelBannerWriter(
    std::shared_ptr<qor::logging::ILogger> const& logger,
    std::vector<std::shared_ptr<BannerProvider::IBannerProvider>> const& providers)
    : m_logger(logger),
      m_providers(providers)
{
}

void LogLevelBannerWriter::Write()
{
    // A writer built with an empty logger does nothing.
    if (!m_logger)
        return;
    ScopedInfoLevel const info(m_logger);
    std::string const dashes(96, '-');
    QOR_LOG_INFO(m_logger, dashes);
    for (auto const& provider : m_providers)
        QOR_LOG_INFO(m_logger, provider->GetBanner());
    QOR_LOG_INFO(m_logger, dashes);
}

} // namespace LogBanner
} // namespace Qor
