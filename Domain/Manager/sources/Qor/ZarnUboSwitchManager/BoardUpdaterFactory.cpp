/*
 * Picks the updater for one update file after checking the name as given: a name with a leading
 * '-', a NUL byte or more than PATH_MAX bytes is refused, and the path must resolve through
 * realpath to an existing regular file. The updater type then follows from the ending of the name
 * as given, while the updater itself receives the resolved path. Every refusal is logged and
 * thrown through ErrorReport, with the name cut by TextForm.
 */
#include "Qor/ZarnUboSwitchManager/BoardUpdaterFactory.h"

#include <sys/stat.h>

#include <climits>
#include <cstdlib>

#include "Qor/Logging/Loader/Loggers.h"
#include "Qor/ZarnUboSwitch/Domain/Dto/TextForm.h"
#include "Qor/ZarnUboSwitchManager/BoardUpdaterFromFile.h"
#include "Qor/ZarnUboSwitchManager/BoardUpdaterFromImageArchive.h"
#include "Qor/ZarnUboSwitchManager/BoardUpdaterFromZip.h"
#include "Qor/ZarnUboSwitchManager/ErrorReport.h"

namespace Qor::ZarnUboSwitch::Domain::Manager
{

namespace
{

// The absolute path without links; empty when the file does not exist.
std::string Resolve(std::string const& path)
{
    // With a null buffer, realpath allocates the result itself, which is why the result is copied
    // and then released with free.
    char* resolved = ::realpath(path.c_str(), nullptr);
    if (resolved == nullptr)
        return {};
    std::string result(resolved);
    std::free(resolved);
    return result;
}

} // namespace

BoardUpdaterFactory::BoardUpdaterFactory(std::shared_ptr<Interfaces::IZarnUboSwitchClientFactory> clientFactory,
                                         Dto::Header const& header, std::string const& updateFilePath,
                                         BoardUpdateSettings settings)
    : m_clientFactory(std::move(clientFactory)),
      m_header(header),
      m_updateFilePath(updateFilePath),
      m_logger(Logging::Loader::Loggers::GetInstance()->GetLogger("BoardUpdaterFactory")),
      m_settings(std::move(settings))
{
}

std::unique_ptr<IBoardUpdater> BoardUpdaterFactory::Create()
{
    // A NUL byte would make the system calls see another, shorter path.
    if ((!m_updateFilePath.empty() && m_updateFilePath.front() == '-') ||
        m_updateFilePath.find('\0') != std::string::npos || m_updateFilePath.size() > PATH_MAX)
    {
        ErrorReport::Throw(m_logger, "Impossible to update the switch, invalid file name: " +
                                         Dto::TextForm::Cut(m_updateFilePath) + ".");
    }
    std::string const resolved = Resolve(m_updateFilePath);
    struct stat status
    {
    };
    // An empty result means realpath failed; stat then rejects folders, devices and any other
    // non-regular file behind the resolved path.
    if (resolved.empty() || ::stat(resolved.c_str(), &status) != 0 || !S_ISREG(status.st_mode))
    {
        ErrorReport::Throw(m_logger, "Impossible to update the switch, file: " + Dto::TextForm::Cut(m_updateFilePath) +
                                         " not found.");
    }
    // The ending is taken from the name as given, not the resolved one, so a link named pkg.zip
    // that points at pkg.bin still gets the zip updater.
    if (EndsWith(m_updateFilePath, ".zip"))
    {
        return std::make_unique<BoardUpdaterFromZip>(m_clientFactory, m_header, resolved, m_settings);
    }
    if (EndsWith(m_updateFilePath, ".bin") || EndsWith(m_updateFilePath, ".img"))
    {
        return std::make_unique<BoardUpdaterFromFile>(m_clientFactory, m_header, resolved, m_settings);
    }
    if (EndsWith(m_updateFilePath, BoardUpdaterFromImageArchive::ARCHIVE_NAME))
    {
        // This test comes after .zip, .bin and .img, and this updater is built without the client
        // factory.
        return std::make_unique<BoardUpdaterFromImageArchive>(m_header, resolved, m_settings);
    }
    ErrorReport::Throw(
        m_logger, "Impossible to update the switch, unsupported file: " + Dto::TextForm::Cut(m_updateFilePath) + ".");
}

bool BoardUpdaterFactory::EndsWith(std::string const& text, std::string const& suffix)
{
    return text.size() >= suffix.size() && text.compare(text.size() - suffix.size(), suffix.size(), suffix) == 0;
}

} // namespace Qor::ZarnUboSwitch::Domain::Manager
