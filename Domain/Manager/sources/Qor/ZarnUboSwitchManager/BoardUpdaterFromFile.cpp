/*
 * Updates the board from a single image file, first through the general-purpose client and, when
 * that is unavailable or fails with a DomainException, through the external updater program.
 * Before running the program, it checks that the program exists. It then reads the process list,
 * up to switchAppChecks times with a pause between, to learn whether the backend runs and whether
 * it is in recovery mode, which chooses the program's options. Program runs go through
 * CommandRunner with the deadlines from BoardUpdateSettings.
 */
#include "Qor/ZarnUboSwitchManager/BoardUpdaterFromFile.h"

#include <sys/stat.h>

#include <thread>

#include "Qor/Logging/Loader/Loggers.h"
#include "Qor/ZarnUboSwitch/Domain/Dto/TextForm.h"
#include "Qor/ZarnUboSwitch/Domain/Exception/DomainException.h"
#include "Qor/ZarnUboSwitchManager/CommandRunner.h"
#include "Qor/ZarnUboSwitchManager/ErrorReport.h"
#include "Qor/ZarnUboSwitchManager/PrivateFolder.h"
#include "qor/logging/LogMacros.h"
#include "Qor/ZarnUboSwitch/Domain/Interfaces/IZarnUboSwitchGeneralPurposeClient.h"

namespace Qor::ZarnUboSwitch::Domain::Manager
{

BoardUpdaterFromFile::BoardUpdaterFromFile(std::shared_ptr<Interfaces::IZarnUboSwitchClientFactory> clientFactory,
                                           Dto::Header const& header, std::string const& updateFilePath,
                                           BoardUpdateSettings settings)
    : m_clientFactory(std::move(clientFactory)),
      m_header(header),
      m_updateFilePath(updateFilePath),
      m_logger(Logging::Loader::Loggers::GetInstance()->GetLogger("BoardUpdaterFromFile")),
      m_settings(std::move(settings))
{
}

void BoardUpdaterFromFile::Update()
{
    // Lives until Update returns or throws, whichever path does the work.
    PrivateFolder::UpdateRun const run;
    if (UpdateFromApi())
        return;
    UpdateFromTool();
}

bool BoardUpdaterFromFile::UpdateFromApi()
{
    // Without a client factory, or when the factory yields no client, the updater program is used
    // instead.
    if (!m_clientFactory)
        return false;
    try
    {
        auto client = m_clientFactory->CreateZarnUboSwitchGeneralPurposeProxyClient();
        if (!client)
            return false;
        client->Open();
        // If BoardUpdater throws, Close is skipped and the DomainException handler below turns the
        // failure into a fallback to the program; any other exception leaves Update.
        client->BoardUpdater(m_header, m_updateFilePath);
        client->Close();
        return true;
    }
    catch (Exception::DomainException const& e)
    {
        QOR_LOG_ERROR(m_logger, "Error: " << Dto::TextForm::Escape(e.what()));
        return false;
    }
}

void BoardUpdaterFromFile::UpdateFromTool()
{
    struct stat status
    {
    };
    if (::stat(m_settings.updaterPath.c_str(), &status) != 0 || !S_ISREG(status.st_mode))
    {
        ErrorReport::Throw(m_logger, "Impossible to update the switch according to the file: " + m_updateFilePath +
                                         " No " + m_settings.updaterPath + " present.");
    }
    // With the defaults this means three checks and a three-second pause after each one that finds
    // no backend, so about nine seconds pass before giving up.
    for (int check = 0; check < m_settings.switchAppChecks; ++check)
    {
        switch (RetrieveSwitchAppStatus())
        {
        case SwitchAppStatus::Running:
            return RunUpdaterTool({"--updatefile"});
        case SwitchAppStatus::RunningInRecoveryMode:
            // Recovery mode adds --hwproto, and the path then follows, e.g. ZarnUboUpdater
            // --hwproto --updatefile fw.bin.
            return RunUpdaterTool({"--hwproto", "--updatefile"});
        case SwitchAppStatus::NotRunning:
            std::this_thread::sleep_for(m_settings.switchAppCheckPause);
            break;
        }
    }
    ErrorReport::Throw(
        m_logger, "Impossible to update the switch, the SwitchApp is not running. Try later or reboot the switch.");
}

void BoardUpdaterFromFile::RunUpdaterTool(std::vector<std::string> const& options)
{
    // The path is one argument of its own, whatever characters it holds.
    std::vector<std::string> argv{m_settings.updaterPath};
    argv.insert(argv.end(), options.begin(), options.end());
    argv.push_back(m_updateFilePath);
    SystemTools::ProcessOptions processOptions;
    processOptions.deadline = m_settings.updateDeadline;
    CommandRunner::RunOrThrow(m_logger, argv, processOptions);
}

SwitchAppStatus BoardUpdaterFromFile::RetrieveSwitchAppStatus()
{
    SystemTools::ProcessOptions options;
    options.deadline = m_settings.listingDeadline;
    options.mergeStandardError = false;
    // Only the backend's lines are looked at; they are taken as they come,
    // since the output kept for messages is cut when long.
    std::string backendLines;
    SystemTools::LineSplitter splitter(
        [&](std::string const& line)
        {
            // Lines are filtered as they arrive, so the later parsing sees only backend lines,
            // each closed with a line feed.
            if (StarsWith(line, m_settings.switchAppPath))
                backendLines += line + '\n';
        });
    options.outputSink = [&](char const* data, std::size_t size) { splitter.Append(data, size); };
    // ps -eo args prints each process's full command line, which is what the path prefix and the
    // recovery argument are matched against.
    CommandRunner::RunOrThrow(m_logger, {m_settings.psProgram, "-eo", "args"}, options);
    return RetrieveSwitchAppStatus(backendLines);
}

SwitchAppStatus BoardUpdaterFromFile::RetrieveSwitchAppStatus(std::string const& processList)
{
    // Only lines ended by a line feed are looked at; the first backend line decides.
    std::size_t begin = 0;
    for (std::size_t end; (end = processList.find('\n', begin)) != std::string::npos; begin = end + 1)
    {
        std::string const line = processList.substr(begin, end - begin);
        if (!StarsWith(line, m_settings.switchAppPath))
            continue;
        // The recovery argument may appear anywhere in the line, so even a path that contains it
        // counts as recovery mode.
        if (line.find(m_settings.recoveryArgument) != std::string::npos)
        {
            QOR_LOG_INFO(m_logger, "The SwitchApp is running in recovery mode: " << line);
            return SwitchAppStatus::RunningInRecoveryMode;
        }
        QOR_LOG_INFO(m_logger, "The SwitchApp is running: " << line);
        return SwitchAppStatus::Running;
    }
    QOR_LOG_INFO(m_logger, "The SwitchApp is not running");
    return SwitchAppStatus::NotRunning;
}

bool BoardUpdaterFromFile::StarsWith(std::string const& text, std::string const& prefix)
{
    // This is a plain prefix test: with the default path, /root/app/qor/QorSwitchAppOld also
    // counts as the backend.
    return text.size() >= prefix.size() && text.compare(0, prefix.size(), prefix) == 0;
}

} // namespace Qor::ZarnUboSwitch::Domain::Manager
