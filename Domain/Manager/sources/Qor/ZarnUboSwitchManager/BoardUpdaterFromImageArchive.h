#pragma once

#include <memory>
#include <string>

#include "Qor/ZarnUboSwitch/Domain/Dto/Header.h"
#include "Qor/ZarnUboSwitchManager/BoardUpdateSettings.h"
#include "Qor/ZarnUboSwitch/Domain/Manager/IBoardUpdater.h"
#include "qor/logging/ILogger.h"

namespace Qor::ZarnUboSwitch::Domain::Manager
{

// Installs an "UpdateFlash.tar.gz" image archive: a copy of it is listed,
// unpacked in a private folder and its own "UpdateFlash.sh" is run there.
// After a success the folder stays until the next update starts; after a
// failure it is removed at once.
class BoardUpdaterFromImageArchive : public IBoardUpdater
{
public:
    static constexpr char const ARCHIVE_NAME[] = "UpdateFlash.tar.gz";
    static constexpr char const SCRIPT_NAME[] = "UpdateFlash.sh";

    BoardUpdaterFromImageArchive(Dto::Header const& header, std::string const& updateFilePath,
                                 BoardUpdateSettings settings = {});

    void Update() override;
    // Copies the archive into the folder as "UpdateFlash.tar.gz" and returns that path.
    std::string CopyFile(std::string const& source, std::string const& folder);
    void UnTar(std::string const& archive, std::string const& folder);
    void RunScript(std::string const& folder);

private:
    Dto::Header m_header;
    std::string m_updateFilePath;
    std::shared_ptr<qor::logging::ILogger> m_logger;
    BoardUpdateSettings m_settings;
};

} // namespace Qor::ZarnUboSwitch::Domain::Manager
