/*
 * Declares the updater for a single image file. Update is the IBoardUpdater entry point, and the
 * public helpers split it into pieces: a backend attempt that reports success as a bool, a tool
 * run from an option list, and two overloads of the status query, one of which takes a text
 * argument. StarsWith is static, so it reads no member state.
 */
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "Qor/ZarnUboSwitch/Domain/Dto/Header.h"
#include "Qor/ZarnUboSwitch/Domain/Interfaces/IZarnUboSwitchClientFactory.h"
#include "Qor/ZarnUboSwitchManager/BoardUpdateSettings.h"
#include "Qor/ZarnUboSwitch/Domain/Manager/IBoardUpdater.h"
#include "Qor/ZarnUboSwitchManager/SwitchAppStatus.h"
#include "qor/logging/ILogger.h"

namespace Qor::ZarnUboSwitch::Domain::Manager
{

// Installs one image file: asks the backend first, else runs the updater
// program with the protocol that the backend's process state calls for.
class BoardUpdaterFromFile : public IBoardUpdater
{
public:
    // The settings default to a value-initialized BoardUpdateSettings when the caller passes none.
    BoardUpdaterFromFile(std::shared_ptr<Interfaces::IZarnUboSwitchClientFactory> clientFactory,
                         Dto::Header const& header, std::string const& updateFilePath,
                         BoardUpdateSettings settings = {});

    void Update() override;
    bool UpdateFromApi();
    void UpdateFromTool();
    void RunUpdaterTool(std::vector<std::string> const& options);
    SwitchAppStatus RetrieveSwitchAppStatus();
    SwitchAppStatus RetrieveSwitchAppStatus(std::string const& processList);
    static bool StarsWith(std::string const& text, std::string const& prefix);

private:
    // The factory is held by shared ownership, so it lives at least as long as this updater.
    std::shared_ptr<Interfaces::IZarnUboSwitchClientFactory> m_clientFactory;
    Dto::Header m_header;
    std::string m_updateFilePath;
    std::shared_ptr<qor::logging::ILogger> m_logger;
    BoardUpdateSettings m_settings;
};

} // namespace Qor::ZarnUboSwitch::Domain::Manager
