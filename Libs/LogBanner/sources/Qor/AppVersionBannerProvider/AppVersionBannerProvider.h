#pragma once

#include <memory>

#include "Qor/BannerProvider/IBannerProvider.h"
#include "Qor/ZarnUboSwitch/Domain/Interfaces/IAppVersion.h"

namespace Qor {
namespace AppVersionBannerProvider {

// The version line with the current time; it names the manager in both daemons.
class AppVersionBannerProvider : public BannerProvider::IBannerProvider {
public:
    explicit AppVersionBannerProvider(std::shared_ptr<ZarnUboSwitch::Domain::Interfaces::IAppVersion> const& version);
    std::string GetBanner() override;

private:
    std::shared_ptr<ZarnUboSwitch::Domain::Interfaces::IAppVersion> m_version;
};

} // namespace AppVersionBannerProvider
} // namespace Qor
