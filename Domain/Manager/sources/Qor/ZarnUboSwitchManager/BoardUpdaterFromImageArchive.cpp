/*
 * Installs an image archive in a fixed order inside a private folder: copy, list, check, unpack,
 * then run the script. Every failure goes through ErrorReport, which logs and throws, so each step
 * runs only after all earlier ones succeeded. Keep is reached only after the script returns, and
 * the UpdateRun object spans the whole Update call.
 */
#include "Qor/ZarnUboSwitchManager/BoardUpdaterFromImageArchive.h"

#include <sys/stat.h>

#include <algorithm>
#include <cerrno>

#include "Qor/Logging/Loader/Loggers.h"
#include "Qor/ZarnUboSwitchManager/ArchiveListing.h"
#include "Qor/ZarnUboSwitchManager/CommandRunner.h"
#include "Qor/ZarnUboSwitchManager/ErrorReport.h"
#include "Qor/ZarnUboSwitchManager/FileOperations.h"
#include "Qor/ZarnUboSwitchManager/PrivateFolder.h"
#include "qor/logging/LogMacros.h"

namespace Qor::ZarnUboSwitch::Domain::Manager
{

BoardUpdaterFromImageArchive::BoardUpdaterFromImageArchive(Dto::Header const& header, std::string const& updateFilePath,
                                                           BoardUpdateSettings settings)
    : m_header(header),
      m_updateFilePath(updateFilePath),
      m_logger(Logging::Loader::Loggers::GetInstance()->GetLogger("BoardUpdaterFromImageArchive")),
      m_settings(std::move(settings))
{
}

void BoardUpdaterFromImageArchive::Update()
{
    PrivateFolder::UpdateRun const run;
    PrivateFolder folder(m_settings.temporaryFolder, "UpdateFlash");
    if (!folder.Created())
    {
        ErrorReport::Throw(m_logger, "Fail to create a private folder in " + m_settings.temporaryFolder + ": " +
                                         FileOperations::ErrorText(folder.Error()));
    }
    // The copy cannot change between its listing and its unpacking.
    std::string const archive = CopyFile(m_updateFilePath, folder.Path());
    auto const freeSpace = m_settings.freeSpace(folder.Path());
    // The listing deadline is the base value plus one second for each listingBytesPerSecond bytes
    // of free space. For example, 100 MB free at 10 MB/s adds 10 s. Integer division truncates, so
    // 15 MB adds 1 s. Unknown free space adds nothing, and max with 1 avoids dividing by zero when
    // the rate is set to 0.
    auto const listingDeadline =
        m_settings.listingDeadline +
        std::chrono::seconds(freeSpace.value_or(0) / std::max<std::uint64_t>(m_settings.listingBytesPerSecond, 1));
    auto const entries = ArchiveListing::ListTar(m_logger, m_settings.tarProgram, archive, listingDeadline);
    // An empty refusal text means the listing passed the checks; any other text is the reason, and
    // it becomes part of the thrown message.
    std::string const refusal =
        ArchiveListing::Refusal(entries, m_settings.temporaryFolder, freeSpace, m_settings.freeSpaceMargin);
    if (!refusal.empty())
        ErrorReport::Throw(m_logger, "Refused image archive " + m_updateFilePath + ": " + refusal);
    // The script is checked in the listing, so an archive without it is refused before anything is
    // unpacked.
    if (!ArchiveListing::HoldsFile(entries, SCRIPT_NAME))
    {
        ErrorReport::Throw(m_logger, "Refused image archive " + m_updateFilePath + ": it holds no " + SCRIPT_NAME);
    }
    UnTar(archive, folder.Path());
    RunScript(folder.Path());
    folder.Keep();
}

std::string BoardUpdaterFromImageArchive::CopyFile(std::string const& source, std::string const& folder)
{
    std::string const target = folder + "/" + ARCHIVE_NAME;
    // FileOperations::CopyFile opens its target with O_TRUNC. If the source already is the target
    // (same device and inode), copying would empty the file before reading it, so the existing
    // path is returned as is.
    if (FileOperations::SameFile(source, target))
        return target;
    QOR_LOG_INFO(m_logger, "Copy file: " << source << " to: " << target);
    // Mode 0600 leaves the copy readable and writable by its owner only.
    if (!FileOperations::CopyFile(source, target, 0600))
    {
        ErrorReport::Throw(m_logger, "Fail to copy file: " + source + " to: " + target);
    }
    QOR_LOG_INFO(m_logger, "Succeed: " << target);
    return target;
}

void BoardUpdaterFromImageArchive::UnTar(std::string const& archive, std::string const& folder)
{
    SystemTools::ProcessOptions options;
    options.deadline = m_settings.updateDeadline;
    // The tar options -xzf and -C unpack the gzip archive into the folder. The run is bounded by
    // updateDeadline and throws on failure.
    CommandRunner::RunOrThrow(m_logger, {m_settings.tarProgram, "-xzf", archive, "-C", folder}, options);
}

void BoardUpdaterFromImageArchive::RunScript(std::string const& folder)
{
    // Only the script that this archive brought is run.
    std::string const script = folder + "/" + SCRIPT_NAME;
    struct stat status
    {
    };
    // lstat does not follow links, so a link, folder or device named like the script is refused
    // instead of run.
    if (::lstat(script.c_str(), &status) != 0 || !S_ISREG(status.st_mode))
    {
        ErrorReport::Throw(m_logger,
                           "Refused image archive " + m_updateFilePath + ": " + SCRIPT_NAME + " is not a plain file");
    }
    SystemTools::ProcessOptions options;
    options.deadline = m_settings.updateDeadline;
    options.workingDirectory = folder;
    // With "./" the program is taken from the working directory, which is the unpacked folder,
    // rather than looked up on the search path.
    CommandRunner::RunOrThrow(m_logger, {std::string("./") + SCRIPT_NAME}, options);
}

} // namespace Qor::ZarnUboSwitch::Domain::Manager
