// Started by the registry tests with "logger_configurations_path:<file>" and a
// list of commands; it uses the registry as a daemon does and prints what it saw.
#include <iostream>
#include <memory>
#include <string>
#include <vector>

#include "Qor/Logging/Loader/Loggers.h"
#include "qor/logging/LogMacros.h"

using qor::logging::ILogger;
using Qor::Logging::Loader::Loggers;

namespace
{

// Splits at '=' into at most maxParts pieces, and the last piece keeps any further '='. Example
// with maxParts 4: "log=A=Info=x=y" gives "log", "A", "Info", "x=y"; text without '=' gives one
// piece.
std::vector<std::string> Split(std::string const& text, std::size_t maxParts)
{
    std::vector<std::string> parts;
    std::size_t start = 0;
    while (parts.size() + 1 < maxParts)
    {
        auto const at = text.find('=', start);
        if (at == std::string::npos)
            break;
        parts.push_back(text.substr(start, at - start));
        start = at + 1;
    }
    parts.push_back(text.substr(start));
    return parts;
}

} // namespace

int main(int argc, char** argv)
{
    // Per the registry tests, this first use of the registry binds the libraries named by the
    // configuration argument, before any command runs.
    Loggers* const loggers = Loggers::GetInstance();
    for (int i = 1; i < argc; ++i)
    {
        std::string const command = argv[i];
        // The configuration argument is recognised by substring, wherever it appears in the list,
        // and is skipped as a command.
        if (command.find(Qor::Logging::Loader::LOGGER_CONFIGURATIONS_PATH_ARG) != std::string::npos)
            continue;
        // A maximum of four pieces lets only the message of a "log" command contain '='.
        std::vector<std::string> const parts = Split(command, 4);
        std::string const& verb = parts[0];
        if (verb == "path")
        {
            std::cout << "path=" << Loggers::GetLoggerConfigurationsPath() << std::endl;
        }
        else if (verb == "level" && parts.size() == 2)
        {
            loggers->SetLoggingLevel(ILogger::FromString(parts[1]));
        }
        else if (verb == "processlevel")
        {
            std::cout << "processlevel=" << loggers->GetLoggingLevel() << std::endl;
        }
        else if (verb == "log" && parts.size() == 4)
        {
            auto const logger = loggers->GetLogger(parts[1]);
            // A null logger is announced before QOR_LOG is reached; the test without a
            // configuration shows that the run continues past this point.
            if (!logger)
                std::cout << "empty=" << parts[1] << std::endl;
            QOR_LOG(logger, ILogger::FromString(parts[2]), parts[3]);
        }
        else if (verb == "getlevel" && parts.size() == 2)
        {
            auto const logger = loggers->GetLogger(parts[1]);
            std::cout << "getlevel=" << parts[1] << "=";
            if (logger)
                std::cout << logger->GetLevel() << std::endl;
            else
                std::cout << "empty" << std::endl;
        }
        else if (verb == "same" && parts.size() == 3)
        {
            auto const first = loggers->GetLogger(parts[1]);
            auto const second = loggers->GetLogger(parts[2]);
            // "first &&" makes two null loggers print 0 instead of counting as the same logger.
            std::cout << "same=" << parts[1] << "=" << parts[2] << "=" << (first && first == second) << std::endl;
        }
        else if (verb == "handler")
        {
            loggers->SetEventHandler(std::make_shared<Qor::Logging::Loader::ILoggingEventHandler>());
            std::cout << "handler=done" << std::endl;
        }
        else
        {
            // Any unknown verb, or a known verb with the wrong number of pieces, ends the helper
            // with code 2.
            std::cout << "unknown command " << command << std::endl;
            return 2;
        }
    }
    return 0;
}
