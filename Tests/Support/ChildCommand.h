#pragma once

#include <string>
#include <vector>

namespace QorTest
{

// The command line that starts a program of this build: the program and its
// arguments, after the words of $QOR_TEST_EMULATOR when it is set. A cross
// build's tests set it to the emulator (this machine cannot start the
// build's programs itself); elsewhere it is unset and the line stays as given.
std::vector<std::string> ChildCommand(std::vector<std::string> arguments);

// The same line for a shell, each word quoted.
std::string ChildShellCommand(std::vector<std::string> arguments);

// What a shell command line prints on its standard output (empty when it
// cannot be started).
std::string CommandOutput(std::string const& command);

} // namespace QorTest
