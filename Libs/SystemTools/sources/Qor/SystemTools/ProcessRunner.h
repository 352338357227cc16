#pragma once

#include <chrono>
#include <cstddef>
#include <functional>
#include <string>
#include <vector>

namespace Qor
{
namespace SystemTools
{

struct ProcessOptions
{
    // Empty: the child keeps the caller's working directory.
    std::string workingDirectory;
    // Zero: no deadline. Otherwise the child's process group is killed when it
    // runs longer, and the run is reported as timed out.
    std::chrono::milliseconds deadline{0};
    // Standard error goes into the captured output as well.
    bool mergeStandardError = true;
    // Run the child as root (set only in the child, never in the caller).
    bool asRoot = false;
    // Bytes of output kept from its start and as many from its end; what lies
    // between is dropped and replaced by a line saying how much was cut, so
    // memory stays bounded whatever the child prints.
    std::size_t outputKeep = 64 * 1024;
    // Sees every byte of the output as it arrives, however long; the kept
    // copy in ProcessResult::output is bounded all the same. Must not throw.
    std::function<void(char const* data, std::size_t size)> outputSink;
};

struct ProcessResult
{
    bool started = false;      // the program could be executed
    bool timedOut = false;     // killed at the deadline
    int exitCode = -1;         // exit status when the child exited normally
    int signal = 0;            // terminating signal, 0 when it exited
    std::string output;        // what the child wrote to its standard output, cut as ProcessOptions::outputKeep says
    std::size_t outputCut = 0; // bytes dropped from the middle of the output
    int startError = 0;        // errno of a failed start (started false)

    bool Succeeded() const { return started && !timedOut && signal == 0 && exitCode == 0; }
};

// Starts a program from an argument vector, without a shell: argv[0] is the
// program (looked up on PATH when it holds no slash), every element reaches
// the child as exactly one argument. The child gets an empty signal mask,
// default signal dispositions, its own process group, standard input from
// /dev/null, and no descriptors above 2. The run ends when the child has
// exited and its output is drained (a grandchild that keeps the pipe open
// does not hold the caller), or at the deadline. The child is always reaped.
// Returns with errno as the failing call set it when the start failed.
class ProcessRunner
{
public:
    static ProcessResult Run(std::vector<std::string> const& argv, ProcessOptions const& options = {});
};

// Splits output, as an outputSink receives it, into lines without their line
// feed. Only a line being read is held, so memory is that of the longest line.
class LineSplitter
{
public:
    explicit LineSplitter(std::function<void(std::string const& line)> onLine);
    void Append(char const* data, std::size_t size);
    // The text after the last line feed.
    std::string const& Rest() const { return m_rest; }

private:
    std::function<void(std::string const&)> m_onLine;
    std::string m_rest;
};

} // namespace SystemTools
} // namespace Qor
