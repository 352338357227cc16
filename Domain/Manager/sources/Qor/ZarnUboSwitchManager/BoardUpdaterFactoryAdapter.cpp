/*
 * Builds a new BoardUpdaterFactory for each request with a copy of the stored settings and returns
 * what its Create gives, so every check runs at call time and its exceptions reach the caller
 * unchanged.
 */
#include "Qor/ZarnUboSwitchManager/BoardUpdaterFactoryAdapter.h"

#include "Qor/ZarnUboSwitchManager/BoardUpdaterFactory.h"

namespace Qor::ZarnUboSwitch::Domain::Manager
{

BoardUpdaterFactoryAdapter::BoardUpdaterFactoryAdapter(BoardUpdateSettings settings)
    : m_settings(std::move(settings))
{
}

std::unique_ptr<IBoardUpdater>
BoardUpdaterFactoryAdapter::Create(std::shared_ptr<Interfaces::IZarnUboSwitchClientFactory> clientFactory,
                                   Dto::Header const& header, std::string const& updateFilePath)
{
    return BoardUpdaterFactory(std::move(clientFactory), header, updateFilePath, m_settings).Create();
}

} // namespace Qor::ZarnUboSwitch::Domain::Manager
