/*
 * Implements IBoardUpdaterFactory by keeping one BoardUpdateSettings, the defaults unless others
 * are given, and lending a copy to a BoardUpdaterFactory built for each call to Create.
 */
#pragma once

#include "Qor/ZarnUboSwitch/Domain/Manager/IBoardUpdaterFactory.h"
#include "Qor/ZarnUboSwitchManager/BoardUpdateSettings.h"

namespace Qor::ZarnUboSwitch::Domain::Manager
{

// BoardUpdaterFactory as the board-update domain command finds it through
// ApplianceServices.
class BoardUpdaterFactoryAdapter : public IBoardUpdaterFactory
{
public:
    explicit BoardUpdaterFactoryAdapter(BoardUpdateSettings settings = {});
    std::unique_ptr<IBoardUpdater> Create(std::shared_ptr<Interfaces::IZarnUboSwitchClientFactory> clientFactory,
                                          Dto::Header const& header, std::string const& updateFilePath) override;

private:
    // Never changed after construction.
    BoardUpdateSettings m_settings;
};

} // namespace Qor::ZarnUboSwitch::Domain::Manager
