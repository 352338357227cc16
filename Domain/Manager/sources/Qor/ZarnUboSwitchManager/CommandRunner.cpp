/*
 * Turns argument vectors into readable command text for log lines and wraps the process runner
 * with logging. RunOrThrow relies on Run for the log lines and on FailureText for the message it
 * throws.
 */
#include "Qor/ZarnUboSwitchManager/CommandRunner.h"

#include <cstring>

#include "Qor/ZarnUboSwitchManager/ErrorReport.h"
#include "qor/logging/LogMacros.h"

namespace Qor::ZarnUboSwitch::Domain::Manager
{

namespace
{

// An empty word needs quotes so that it shows up as ''. Any character outside letters, digits and
// the listed punctuation forces quoting.
bool NeedsQuotes(std::string const& word)
{
    if (word.empty())
        return true;
    for (char c : word)
    {
        bool const plain = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
                           std::strchr("-_./=:+,@%", c) != nullptr;
        if (!plain)
            return true;
    }
    return false;
}

} // namespace

std::string CommandRunner::CommandText(std::vector<std::string> const& argv)
{
    std::string text;
    for (auto const& word : argv)
    {
        if (!text.empty())
            text += ' ';
        if (!NeedsQuotes(word))
        {
            text += word;
            continue;
        }
        text += '\'';
        for (char c : word)
            text += c == '\'' ? std::string("'\\''") : std::string(1, c);
        text += '\'';
    }
    return text;
}

SystemTools::ProcessResult CommandRunner::Run(Logger const& logger, std::vector<std::string> const& argv,
                                              SystemTools::ProcessOptions const& options)
{
    QOR_LOG_INFO(logger, "Execute: " << CommandText(argv));
    auto result = SystemTools::ProcessRunner::Run(argv, options);
    if (result.Succeeded())
        QOR_LOG_INFO(logger, "Succeed: " << result.output);
    return result;
}

std::string CommandRunner::RunOrThrow(Logger const& logger, std::vector<std::string> const& argv,
                                      SystemTools::ProcessOptions const& options)
{
    auto result = Run(logger, argv, options);
    if (!result.Succeeded())
        ErrorReport::Throw(logger, FailureText(argv, result));
    return std::move(result.output);
}

std::string CommandRunner::FailureText(std::vector<std::string> const& argv, SystemTools::ProcessResult const& result)
{
    // An empty vector gives an empty program name rather than an error.
    std::string const program = argv.empty() ? std::string() : argv.front();
    if (!result.started)
        return "Cannot start " + program + ": " + std::strerror(result.startError);
    std::string text = result.output;
    // After a timeout the collected output is kept, a newline is appended if missing, and the
    // sentence follows.
    if (result.timedOut)
    {
        if (!text.empty() && text.back() != '\n')
            text += '\n';
        return text + CommandText(argv) + " did not end in time";
    }
    // Output that is not empty is returned alone, without the exit status or the signal.
    if (!text.empty())
        return text;
    // A signal is reported in preference to the exit code.
    if (result.signal != 0)
        return CommandText(argv) + " ended by signal " + std::to_string(result.signal);
    return CommandText(argv) + " ended with exit status " + std::to_string(result.exitCode);
}

} // namespace Qor::ZarnUboSwitch::Domain::Manager
