#pragma once

#include <memory>
#include <vector>

#include "Qor/BannerProvider/IBannerProvider.h"
#include "qor/logging/ILogger.h"

namespace Qor
{
namespace LogBanner
{

// Logs a block of banners at Info, between two dash lines, whatever level
// the logger has.
class LogLevelBannerWriter
{
public:
    LogLevelBannerWriter(std::shared_ptr<qor::logging::ILogger> const& logger,
                         std::vector<std::shared_ptr<BannerProvider::IBannerProvider>> const& providers);
    void Write();

private:
    std::shared_ptr<qor::logging::ILogger> m_logger;
    std::vector<std::shared_ptr<BannerProvider::IBannerProvider>> m_providers;
};

} // namespace LogBanner
} // namespace Qor
