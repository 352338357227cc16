#pragma once

#include <memory>
#include <string>
#include <vector>

#include "Qor/SystemTools/ProcessRunner.h"
#include "qor/logging/ILogger.h"

namespace Qor::ZarnUboSwitch::Domain::Manager
{

// Runs a program from an argument vector (never through a shell) in the
// logging pattern of the management services.
class CommandRunner
{
public:
    using Logger = std::shared_ptr<qor::logging::ILogger>;

    // Logs "Execute: " and the command at Info; on success "Succeed: " and the output.
    static SystemTools::ProcessResult Run(Logger const& logger, std::vector<std::string> const& argv,
                                          SystemTools::ProcessOptions const& options);
    // As Run, and returns the output; a failure goes through ErrorReport with FailureText.
    static std::string RunOrThrow(Logger const& logger, std::vector<std::string> const& argv,
                                  SystemTools::ProcessOptions const& options);
    // The collected output; when there is none, or the program did not start or
    // end by itself, a sentence saying what happened.
    static std::string FailureText(std::vector<std::string> const& argv, SystemTools::ProcessResult const& result);
    // The command as a shell would read it, for log lines.
    static std::string CommandText(std::vector<std::string> const& argv);
};

} // namespace Qor::ZarnUboSwitch::Domain::Manager
