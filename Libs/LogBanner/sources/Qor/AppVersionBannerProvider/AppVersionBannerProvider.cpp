/*
 * Builds one banner line on each call from a fixed prefix, the stored version text and the current
 * time formatted by UtcTimeText, so two calls can differ in their time.
 */
#include "Qor/AppVersionBannerProvider/AppVersionBannerProvider.h"

#include <ctime>
#include <utility>

#include "Qor/LogBanner/UtcTimeText.h"

namespace Qor
{
namespace AppVersionBannerProvider
{

AppVersionBannerProvider::AppVersionBannerProvider(std::string version)
    : m_version(std::move(version))
{
}

std::string AppVersionBannerProvider::GetBanner()
{
    return "------ MARVETT --- ZarnUboSwitchManager version " + m_version + " --- " +
           LogBanner::UtcTimeText(std::time(nullptr)) + " ------";
}

} // namespace AppVersionBannerProvider
} // namespace Qor
