#pragma once

#include <memory>
#include <string>

#include "Qor/BannerProvider/IBannerProvider.h"
#include "qor/logging/ILogger.h"

namespace Qor
{
namespace LogBanner
{

// The line that names the global log level of the registry.
class LogBannerProvider : public BannerProvider::IBannerProvider
{
public:
    explicit LogBannerProvider(std::shared_ptr<qor::logging::ILogger> const& logger);
    std::string GetBanner() override;
    // Seven characters per level; "Unknown" for any other value.
    static std::string ToString(qor::logging::ILogger::Level level);

private:
    std::shared_ptr<qor::logging::ILogger> m_logger;
};

} // namespace LogBanner
} // namespace Qor
