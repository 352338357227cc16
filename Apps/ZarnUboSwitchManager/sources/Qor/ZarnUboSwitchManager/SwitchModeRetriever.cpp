/*
 * Derives the switch mode from the management address the service reports: Talvon when it equals
 * TalvonAddress, Ostrel in every other case.
 */
#include "Qor/ZarnUboSwitchManager/SwitchModeRetriever.h"

namespace Qor
{
namespace ZarnUboSwitchManager
{

SwitchModeRetriever::SwitchModeRetriever(
    std::shared_ptr<ZarnUboSwitch::Domain::Interfaces::IManagementServerApplicationService> const& management)
    : m_management(management)
{
}

bool SwitchModeRetriever::IsTalvonMode()
{
    return m_management->GetIpAddress().Address == TalvonAddress;
}

bool SwitchModeRetriever::IsOstrelMode()
{
    return !IsTalvonMode();
}

} // namespace ZarnUboSwitchManager
} // namespace Qor
