#pragma once

#include <string>

namespace Qor
{
namespace BannerProvider
{

// The source of one banner line.
class IBannerProvider
{
public:
    virtual ~IBannerProvider() = default;
    virtual std::string GetBanner() = 0;
};

} // namespace BannerProvider
} // namespace Qor
