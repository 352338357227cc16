#pragma once

#include <string>
#include <utility>
#include <vector>

#include "Qor/SystemTools/ProcessRunner.h"
#include "Support/ChildCommand.h"
#include "Support/ChildProcess.h"

namespace QorTest
{

// Runs a program of the build to its end through ProcessRunner (through the
// emulator of a cross build) and checks its ending as ChildProcess checks its
// children's: a sanitizer's report or a crash fails the running test. The
// caller links QorSystemTools.
inline Qor::SystemTools::ProcessResult RunProgram(std::vector<std::string> arguments,
                                                  Qor::SystemTools::ProcessOptions const& options)
{
    std::string const program = arguments.front();
    Qor::SystemTools::ProcessResult result = Qor::SystemTools::ProcessRunner::Run(ChildCommand(std::move(arguments)), options);
    if (result.started)
    {
        ChildEnding ending;
        ending.ended = true;
        ending.exited = result.signal == 0;
        ending.exitCode = result.exitCode;
        ending.signal = result.signal;
        CheckChildEnd(program, ending, result.output);
    }
    return result;
}

} // namespace QorTest
