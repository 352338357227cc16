/*
 * Builds the argument list or quoted shell line that starts a program of this build, with the
 * words of $QOR_TEST_EMULATOR put in front when it is set, and runs a shell line to collect what
 * it prints on standard output.
 */
#include "Support/ChildCommand.h"

#include <cstdio>
#include <cstdlib>
#include <iterator>
#include <sstream>

namespace QorTest
{

std::vector<std::string> ChildCommand(std::vector<std::string> arguments)
{
    char const* emulator = std::getenv("QOR_TEST_EMULATOR");
    if (emulator == nullptr)
    {
        return arguments;
    }
    // The value is split on whitespace, so a set but empty or blank value yields no words and the
    // arguments come back unchanged.
    std::istringstream words(emulator);
    std::vector<std::string> command{std::istream_iterator<std::string>(words), std::istream_iterator<std::string>()};
    command.insert(command.end(), std::make_move_iterator(arguments.begin()), std::make_move_iterator(arguments.end()));
    return command;
}

std::string ChildShellCommand(std::vector<std::string> arguments)
{
    std::string line;
    for (std::string const& word : ChildCommand(std::move(arguments)))
    {
        // Each word is wrapped in single quotes, and an embedded quote becomes '\'' (close,
        // escaped quote, reopen), so it's becomes 'it'\''s'.
        line += line.empty() ? "'" : " '";
        for (char const c : word)
        {
            line += c == '\'' ? std::string("'\\''") : std::string(1, c);
        }
        line += '\'';
    }
    return line;
}

std::string CommandOutput(std::string const& command)
{
    std::string output;
    FILE* pipe = ::popen(command.c_str(), "r");
    if (pipe == nullptr)
        return output;
    char chunk[4096];
    // Reads to end of file in 4096-byte chunks; the status pclose returns is not kept.
    for (std::size_t got; (got = std::fread(chunk, 1, sizeof chunk, pipe)) > 0;)
        output.append(chunk, got);
    ::pclose(pipe);
    return output;
}

} // namespace QorTest
