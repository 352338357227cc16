#pragma once

namespace Qor
{
namespace ZarnUboSwitchManager
{

// Tells the appliance's network mode.
class ISwitchModeRetriever
{
public:
    virtual ~ISwitchModeRetriever() = default;
    virtual bool IsTalvonMode() = 0;
    virtual bool IsOstrelMode() = 0;
};

} // namespace ZarnUboSwitchManager
} // namespace Qor
