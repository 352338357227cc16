#pragma once

#include "Qor/ZarnUboSwitch/Domain/Dto/Header.h"
#include "Qor/ZarnUboSwitch/Domain/Interfaces/IZarnUboSwitchClientFactory.h"
#include "Qor/ZarnUboSwitch/Domain/Manager/IBoardUpdater.h"

#include <memory>
#include <string>

namespace Qor::ZarnUboSwitch::Domain::Manager
{

// Chooses the board updater for an update file.
class IBoardUpdaterFactory
{
public:
    virtual ~IBoardUpdaterFactory() = default;

    // Never an empty updater: a missing or unsupported file throws DomainException.
    virtual std::unique_ptr<IBoardUpdater>
    Create(std::shared_ptr<Interfaces::IZarnUboSwitchClientFactory> clientFactory, const Dto::Header& header,
           const std::string& updateFilePath) = 0;
};

} // namespace Qor::ZarnUboSwitch::Domain::Manager
