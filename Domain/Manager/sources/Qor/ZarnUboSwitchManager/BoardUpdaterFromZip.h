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

// Installs a zip package: a copy of it is listed and unpacked in a private
// folder, then the first of its candidate files whose installation succeeds
// is installed. After a success the folder stays until the next update
// starts; after a failure it is removed at once.
class BoardUpdaterFromZip : public IBoardUpdater
{
public:
    BoardUpdaterFromZip(std::shared_ptr<Interfaces::IZarnUboSwitchClientFactory> clientFactory,
                        Dto::Header const& header, std::string const& updateFilePath,
                        BoardUpdateSettings settings = {});

    void Update() override;
    void Unzip(std::string const& zipFile, std::string const& folder);
    // Installs folder/name through a new factory; false after a DomainException.
    bool UpdateFromFile(std::string const& folder, std::string const& name);
    bool UpdateFromFile(std::string const& folder);
    void UpdateFromImageArchive(std::string const& folder);

private:
    void Install(std::string const& folder, std::string const& name);

    std::shared_ptr<Interfaces::IZarnUboSwitchClientFactory> m_clientFactory;
    Dto::Header m_header;
    std::string m_updateFilePath;
    std::shared_ptr<qor::logging::ILogger> m_logger;
    BoardUpdateSettings m_settings;
};

} // namespace Qor::ZarnUboSwitch::Domain::Manager
