#include "Qor/AppVersionBannerProvider/AppVersionBannerProvider.h"

#include <ctime>

#include "Qor/LogBanner/UtcTimeText.h"

namespace Qor {
namespace AppVersionBannerProvider {

AppVersionBannerProvider::AppVersionBannerProvider(
    std::shared_ptr<ZarnUboSwitch::Domain::Interfaces::IAppVersion> const& version)
    : m_version(version)
{
}

std::string AppVersionBannerProvider::GetBanner()
{
    return "------ MARVETT --- ZarnUboSwitchManager version " + m_version->Version() + " --- " +
           LogBanner::UtcTimeText(std::time(nullptr)) + " ------";
}

} // namespace AppVersionBannerProvider
} // namespace Qor
