/*
 * Unpacks a zip package into a private folder and hands one of its files to a fresh
 * BoardUpdaterFactory updater. Update copies, lists and checks the package, then unzips it into a
 * separate content folder. It tries two named candidates in turn and, only when both fail, the
 * image-archive name, whose failure propagates. Install refuses anything at a candidate name that
 * is not a single-link regular file. UpdateFromFile turns a DomainException into false so that the
 * next candidate gets its turn.
 */
#include "Qor/ZarnUboSwitchManager/BoardUpdaterFromZip.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

#include "Qor/Logging/Loader/Loggers.h"
#include "Qor/ZarnUboSwitch/Domain/Dto/TextForm.h"
#include "Qor/ZarnUboSwitch/Domain/Exception/DomainException.h"
#include "Qor/ZarnUboSwitchManager/ArchiveListing.h"
#include "Qor/ZarnUboSwitchManager/BoardUpdaterFactory.h"
#include "Qor/ZarnUboSwitchManager/BoardUpdaterFromImageArchive.h"
#include "Qor/ZarnUboSwitchManager/CommandRunner.h"
#include "Qor/ZarnUboSwitchManager/ErrorReport.h"
#include "Qor/ZarnUboSwitchManager/FileOperations.h"
#include "Qor/ZarnUboSwitchManager/PrivateFolder.h"
#include "qor/logging/LogMacros.h"

namespace Qor::ZarnUboSwitch::Domain::Manager
{

namespace
{
// The candidates are tried in this order; the first whose installation succeeds ends the search.
constexpr char const FIRST_CANDIDATE[] = "wm7_update_package.bin";
constexpr char const SECOND_CANDIDATE[] = "UpdateFlash.img";
} // namespace

BoardUpdaterFromZip::BoardUpdaterFromZip(std::shared_ptr<Interfaces::IZarnUboSwitchClientFactory> clientFactory,
                                         Dto::Header const& header, std::string const& updateFilePath,
                                         BoardUpdateSettings settings)
    : m_clientFactory(std::move(clientFactory)),
      m_header(header),
      m_updateFilePath(updateFilePath),
      m_logger(Logging::Loader::Loggers::GetInstance()->GetLogger("BoardUpdaterFromZip")),
      m_settings(std::move(settings))
{
}

void BoardUpdaterFromZip::Update()
{
    PrivateFolder::UpdateRun const run;
    PrivateFolder folder(m_settings.temporaryFolder, "UpdatePackage");
    if (!folder.Created())
    {
        ErrorReport::Throw(m_logger, "Fail to create a private folder in " + m_settings.temporaryFolder + ": " +
                                         FileOperations::ErrorText(folder.Error()));
    }
    // The copy cannot change between its listing and its unpacking.
    std::string const package = folder.Path() + "/package.zip";
    // Mode 0600 leaves the copy readable and writable by its owner only.
    if (!FileOperations::CopyFile(m_updateFilePath, package, 0600))
    {
        ErrorReport::Throw(m_logger, "Fail to copy file: " + m_updateFilePath + " to: " + package);
    }
    auto const entries = ArchiveListing::ListZip(m_logger, package);
    std::string const refusal = ArchiveListing::Refusal(
        entries, m_settings.temporaryFolder, m_settings.freeSpace(folder.Path()), m_settings.freeSpaceMargin);
    if (!refusal.empty())
        ErrorReport::Throw(m_logger, "Refused zip package " + m_updateFilePath + ": " + refusal);
    std::string const content = folder.Path() + "/content";
    // mkdir fails if the name already exists, so unzip always writes into a new empty folder,
    // apart from package.zip.
    if (::mkdir(content.c_str(), 0700) != 0)
    {
        ErrorReport::Throw(m_logger, "Fail to create " + content + ": " + FileOperations::ErrorText(errno));
    }
    Unzip(package, content);
    // The image archive is tried only after both candidates returned false. An exception from it
    // leaves Update before Keep is called.
    if (!UpdateFromFile(content))
        UpdateFromImageArchive(content);
    folder.Keep();
}

void BoardUpdaterFromZip::Unzip(std::string const& zipFile, std::string const& folder)
{
    SystemTools::ProcessOptions options;
    options.deadline = m_settings.updateDeadline;
    // The unzip option -o overwrites without asking, and -d sets the target folder. The run is
    // bounded by updateDeadline.
    CommandRunner::RunOrThrow(m_logger, {m_settings.unzipProgram, "-o", zipFile, "-d", folder}, options);
}

void BoardUpdaterFromZip::Install(std::string const& folder, std::string const& name)
{
    std::string const path = folder + "/" + name;
    // What unzip left under the name is used only when it is a file of the
    // package: not a link (not followed), nothing special, no other name.
    // A missing candidate is the factory's to report.
    int const fd = ::open(path.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    // The check runs when the open succeeded or failed for any reason other than ENOENT. For
    // example, O_NOFOLLOW on a link fails with another errno and leads to a refusal. O_NONBLOCK
    // keeps the open from waiting on a FIFO.
    if (fd >= 0 || errno != ENOENT)
    {
        struct stat status
        {
        };
        // A link count of 1 refuses a file that is also reachable under another name.
        bool const plain = fd >= 0 && ::fstat(fd, &status) == 0 && S_ISREG(status.st_mode) && status.st_nlink == 1;
        // The descriptor is closed before any throw, so it never leaks.
        if (fd >= 0)
            ::close(fd);
        if (!plain)
            ErrorReport::Throw(m_logger,
                               "Refused zip package " + m_updateFilePath + ": " + name + " is not a plain file");
    }
    // The nested updater gets the same header and settings; its exceptions propagate to
    // UpdateFromFile or Update.
    BoardUpdaterFactory(m_clientFactory, m_header, path, m_settings).Create()->Update();
}

bool BoardUpdaterFromZip::UpdateFromFile(std::string const& folder, std::string const& name)
{
    try
    {
        Install(folder, name);
        return true;
    }
    catch (Exception::DomainException const& e)
    {
        // Only DomainException is caught; the escaped text is logged and any other exception type
        // still propagates.
        QOR_LOG_ERROR(m_logger, "Error: " << Dto::TextForm::Escape(e.what()));
        return false;
    }
}

bool BoardUpdaterFromZip::UpdateFromFile(std::string const& folder)
{
    // Short-circuit evaluation tries the second candidate only when the first returned false.
    return UpdateFromFile(folder, FIRST_CANDIDATE) || UpdateFromFile(folder, SECOND_CANDIDATE);
}

void BoardUpdaterFromZip::UpdateFromImageArchive(std::string const& folder)
{
    Install(folder, BoardUpdaterFromImageArchive::ARCHIVE_NAME);
}

} // namespace Qor::ZarnUboSwitch::Domain::Manager
