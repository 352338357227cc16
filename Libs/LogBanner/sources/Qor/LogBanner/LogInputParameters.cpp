/*
 * Writes an application's start-up block to a logger. First comes a banner block built from a
 * version provider and a provider over the logger itself. Then come a start line with the argument
 * count and one line per argument. Everything goes out at Info, with the logger set to Info only
 * for the block and its own level restored afterwards. The level function forwards to the instance
 * returned by Loggers::GetInstance.
 */
#include "Qor/LogBanner/LogInputParameters.h"

#include <vector>

#include "Qor/AppVersionBannerProvider/AppVersionBannerProvider.h"
#include "Qor/LogBanner/LogBannerProvider.h"
#include "Qor/LogBanner/LogLevelBannerWriter.h"
#include "Qor/LogBanner/ScopedInfoLevel.h"
#include "Qor/Logging/Loader/Loggers.h"
#include "qor/logging/LogMacros.h"

namespace Qor
{
namespace LogBanner
{

void LogInputParameters(std::shared_ptr<qor::logging::ILogger> const& logger, std::string const& version, int argc,
                        char const** argv, std::string const& applicationName)
{
    // An empty logger gets nothing, so the providers and the level guard never see a null pointer.
    if (!logger)
        return;
    std::vector<std::shared_ptr<BannerProvider::IBannerProvider>> const providers = {
        std::make_shared<AppVersionBannerProvider::AppVersionBannerProvider>(version),
        std::make_shared<LogBannerProvider>(logger)};
    LogLevelBannerWriter(logger, providers).Write();

    // The banner writer has already restored the logger's level, so a fresh guard is needed for
    // these lines.
    ScopedInfoLevel const info(logger);
    QOR_LOG_INFO(logger, "*");
    QOR_LOG_INFO(logger, "* " << applicationName << " started, argc: " << argc << " **********");
    QOR_LOG_INFO(logger, "*");
    // A null argv entry is logged as empty text.
    for (int k = 0; k < argc; ++k)
        QOR_LOG_INFO(logger, "argv[" << k << "]: " << (argv[k] ? argv[k] : ""));
}

void InitializeLoggers(qor::logging::ILogger::Level level)
{
    Logging::Loader::Loggers::GetInstance()->SetLoggingLevel(level);
}

} // namespace LogBanner
} // namespace Qor
