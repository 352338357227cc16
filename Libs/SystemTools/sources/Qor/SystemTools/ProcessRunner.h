#pragma once

#include <chrono>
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
};

struct ProcessResult
{
    bool started = false;  // the program could be executed
    bool timedOut = false; // killed at the deadline
    int exitCode = -1;     // exit status when the child exited normally
    int signal = 0;        // terminating signal, 0 when it exited
    std::string output;    // everything the child wrote to its standard output
    int startError = 0;    // errno of a failed start (started false)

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

} // namespace SystemTools
} // namespace Qor
