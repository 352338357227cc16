/*
 * Default folders, file names, program names and time limit for log extraction, kept as plain
 * fields that a caller may overwrite before an extraction starts.
 */
#pragma once

#include <chrono>
#include <string>

namespace Qor::ZarnUboSwitch::Domain::Manager
{

// Folders, files and programs of log extraction.
struct LogExtractorSettings
{
    std::string targetExtractLogDirectory = "/data/tmp/ExtractLogs/";
    std::string linuxMessagesFileName = "messages";
    std::string displayMessageFileName = "dmesg";
    std::string linuxLogDirectory = "/var/log/";
    std::string linuxLogFilesPattern = "*.log";
    std::string logsFilesDirectory = "/data/Logs/";
    std::string logsArchiveFileName = "Logs.tar.gz";
    std::string crashDumpFilesDirectory = "/data/crash/";
    std::string crashDumpArchiveFileName = "Dumps.tar.gz";
    std::string imageVersionFileDirectory = "/etc/qor/";
    std::string imageVersionFileName = "image-version";
    // "DateTime" is replaced by the local time of the request.
    std::string extractLogsArchiveFileName = "zarnLogs_DateTime.tar.gz";
    // Folders may be given with or without a trailing slash where the extraction joins them
    // through AddTrailingSlash, as for this one.
    std::string usbStickDirectory = "/media/usb";
    std::string mountsFile = "/proc/mounts";
    std::string dmesgProgram = "dmesg";
    std::string tarProgram = "tar";
    // Ten minutes, held as 600000 ms, is the deadline given to each dmesg and tar run.
    std::chrono::milliseconds commandDeadline{std::chrono::minutes(10)};
};

} // namespace Qor::ZarnUboSwitch::Domain::Manager
