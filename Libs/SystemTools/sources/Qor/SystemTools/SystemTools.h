#pragma once

#include <cstdint>
#include <ctime>
#include <ostream>
#include <string>
#include <sys/types.h>
#include <vector>

#include "Qor/SystemTools/ProcessRunner.h"

namespace Qor
{
namespace SystemTools
{

// Process and system operations of the appliance-management services. All
// static; nothing logs, nothing throws for a failing system call: the answer
// says it and errno stays as the failing call left it.
class SystemTools
{
public:
    SystemTools() = delete;

    static constexpr char const* DefaultRebootProgram = "/sbin/reboot";
    static constexpr char const* DefaultKernelCommandLinePath = "/proc/cmdline";
    static constexpr char const* DefaultProcessDirectory = "/proc";

    // Runs a command line through /bin/sh and copies its standard output
    // (not its standard error) into the stream, cut in the middle when longer
    // than ProcessOptions::outputKeep twice. Only for constant command
    // lines: anything that holds outside input goes through the
    // argument-vector form below. True when it exited with status 0.
    static bool ExecuteCommand(char const* command, std::ostream& output);
    // The same, the shell running as root; only the child changes its ids.
    static bool ExecuteCommand(char const* command, std::ostream& output, bool asRoot);
    // Starts the program of an argument vector without a shell; each element
    // reaches it as exactly one argument. Standard error is not captured
    // unless the options ask for it.
    static bool ExecuteCommand(std::vector<std::string> const& argv, std::ostream& output, ProcessOptions options = {});

    // Starts a program in the background and returns its process id (-1 when
    // no child could be started). The command is split into words (blanks
    // separate, double quotes group); the first word is the program path,
    // used unchanged, and the child gets an empty environment. SIGCHLD stays
    // blocked in the calling thread, for WaitEndBackgroundCommand.
    static pid_t ExecuteBackgroundCommand(char const* command, bool asRoot);
    static pid_t ExecuteBackgroundCommand(char const* command);
    // The same from words already split: nothing is parsed.
    static pid_t ExecuteBackgroundCommand(std::vector<std::string> const& words, bool asRoot = false);
    static std::vector<std::string> SplitCommand(char const* command);

    // Waits until the child exits, stops or continues, without reaping it.
    static bool WaitEndBackgroundCommand(pid_t pid, std::uint64_t& status);
    // The same, false when the time-out passes first (status untouched).
    static bool WaitEndBackgroundCommand(pid_t pid, std::uint64_t timeoutMs, std::uint64_t& status);

    // Restarts the machine at once; returns false only when refused.
    static bool Reboot();
    // Starts "<program> -d <delay>" as root in the background; its pid or -1.
    static pid_t Reboot(std::int32_t delay);
    static pid_t Reboot(std::int32_t delay, std::string const& rebootProgram);

    // Total main memory as sysinfo reports it (unscaled); all bits set on failure.
    static std::uint64_t GetRamTotalSize();
    // First line of the kernel command line; the last content read is kept
    // when the file cannot be opened.
    static std::string GetKernelCommandLine(char const* path = DefaultKernelCommandLinePath);
    // Appends the program name of every process to the list; the list's size.
    static std::uint32_t GetProcessList(std::vector<std::string>& list,
                                        char const* processDirectory = DefaultProcessDirectory);
};

timespec AddTimesSpec(timespec const& a, timespec const& b);
// a - b into difference (always written); true when not negative.
bool SubTimesSpec(timespec const& a, timespec const& b, timespec& difference);

} // namespace SystemTools
} // namespace Qor
