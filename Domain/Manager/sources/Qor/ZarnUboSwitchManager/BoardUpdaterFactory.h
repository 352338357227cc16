#pragma once

#include <memory>
#include <string>

#include "Qor/ZarnUboSwitch/Domain/Dto/Header.h"
#include "Qor/ZarnUboSwitch/Domain/Interfaces/IZarnUboSwitchClientFactory.h"
#include "Qor/ZarnUboSwitchManager/BoardUpdateSettings.h"
#include "Qor/ZarnUboSwitch/Domain/Manager/IBoardUpdater.h"
#include "qor/logging/ILogger.h"

namespace Qor::ZarnUboSwitch::Domain::Manager
{

// Chooses the updater of one update file by the end of its name.
class BoardUpdaterFactory
{
public:
    BoardUpdaterFactory(std::shared_ptr<Interfaces::IZarnUboSwitchClientFactory> clientFactory,
                        Dto::Header const& header, std::string const& updateFilePath,
                        BoardUpdateSettings settings = {});

    // The updater gets the file's resolved path; a missing, special or
    // unsupported file, or a name that begins with "-", is refused.
    std::unique_ptr<IBoardUpdater> Create();
    static bool EndsWith(std::string const& text, std::string const& suffix);

private:
    std::shared_ptr<Interfaces::IZarnUboSwitchClientFactory> m_clientFactory;
    Dto::Header m_header;
    std::string m_updateFilePath;
    std::shared_ptr<qor::logging::ILogger> m_logger;
    BoardUpdateSettings m_settings;
};

} // namespace Qor::ZarnUboSwitch::Domain::Manager
