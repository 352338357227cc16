#pragma once

#include <string>
#include <vector>

namespace Qor
{
namespace SystemTools
{
namespace Detail
{

// Everything a freshly forked child needs, prepared before the fork: in a
// threaded process the child may only make async-signal-safe calls, so
// nothing here allocates once the child runs.
struct ChildPlan
{
    std::string program;            // path handed to execve, used unchanged
    std::vector<std::string> words; // argument storage
    std::vector<char*> argv;        // NULL-terminated view of words
    char* const* environment = nullptr;
    std::string workingDirectory; // empty: keep the parent's
    int standardInput = -1;       // -1: keep what the child inherited
    int standardOutput = -1;
    int standardError = -1;
    int reportDescriptor = -1; // close-on-exec pipe that receives errno of a failed start
    int keptDescriptor = -1;   // one more descriptor above 2 the program keeps (a lock, say)
    int parentDeathSignal = 0; // sent to the child when its parent ends (0: none)
    bool ownProcessGroup = false;
    bool asRoot = false;
    char const* preExecMessage = nullptr; // written to standard output just before execve
    int failureExitCode = 127;
    int descriptorLimit = 8192; // fallback upper bound when close_range is missing

    ChildPlan(std::string programPath, std::vector<std::string> arguments);
    ChildPlan(ChildPlan const&) = delete;
    ChildPlan& operator=(ChildPlan const&) = delete;
};

// Runs in the child after fork: own process group (when asked), default
// signal dispositions, empty signal mask, parent-death signal, standard
// descriptors, working directory, user id, descriptors above 2 closed (but the
// report and the kept one), then execve. Never returns.
[[noreturn]] void ExecChild(ChildPlan const& plan) noexcept;

// Moves a descriptor above 2 (close-on-exec) so that it cannot collide with
// the standard descriptors while the child sets them up. Returns the new
// descriptor, or -1 with errno set.
int MoveAboveStandardDescriptors(int fd);

// Searches PATH the way execvp does for a name without a slash; a name with
// a slash is returned unchanged. Empty when nothing executable was found
// (errno is then ENOENT or EACCES).
std::string ResolveProgram(std::string const& name);

// Waits for the child and collects it, resuming after signal interruptions.
// Returns false when the child cannot be waited for (errno as waitpid set it).
bool ReapChild(int pid, int& waitStatus);

} // namespace Detail
} // namespace SystemTools
} // namespace Qor
