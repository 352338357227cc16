#pragma once

#include <memory>

#include "Qor/ZarnUboSwitch/Domain/Interfaces/IManagementServerApplicationService.h"
#include "Qor/ZarnUboSwitchManager/ISwitchModeRetriever.h"

namespace Qor
{
namespace ZarnUboSwitchManager
{

// The Talvon mode is the management address 169.254.0.5; every call asks
// the management interface again, and its failure passes to the caller.
class SwitchModeRetriever : public ISwitchModeRetriever
{
public:
    static constexpr char const TalvonAddress[] = "169.254.0.5";

    explicit SwitchModeRetriever(
        std::shared_ptr<ZarnUboSwitch::Domain::Interfaces::IManagementServerApplicationService> const& management);

    bool IsTalvonMode() override;
    bool IsOstrelMode() override;

private:
    std::shared_ptr<ZarnUboSwitch::Domain::Interfaces::IManagementServerApplicationService> m_management;
};

} // namespace ZarnUboSwitchManager
} // namespace Qor
