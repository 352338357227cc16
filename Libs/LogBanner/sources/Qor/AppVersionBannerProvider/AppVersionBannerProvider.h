#pragma once

#include <string>

#include "Qor/BannerProvider/IBannerProvider.h"

namespace Qor
{
namespace AppVersionBannerProvider
{

// The version line with the current time; it names the manager in both daemons.
// The version is the application's version text ("2.2.24").
class AppVersionBannerProvider : public BannerProvider::IBannerProvider
{
public:
    explicit AppVersionBannerProvider(std::string version);
    std::string GetBanner() override;

private:
    std::string m_version;
};

} // namespace AppVersionBannerProvider
} // namespace Qor
