/*
 * Starts and tracks a test's child processes. The constructor resolves the program, prefixes the
 * emulator for programs of this build's processor, builds argv and the environment, opens the
 * redirection files and then forks. The child only rearranges descriptors, resets signals and
 * limits and calls execve, sending any exec errno back through a close-on-exec pipe. Afterwards
 * WaitForEnd polls waitpid, and once the child is reaped it records the ending and runs Check,
 * which turns a sanitizer exit status or an unsent crash signal into a test failure. Signal and
 * WaitForEnd do nothing after the reap, and the destructor stops a child that still runs.
 */
#include "Support/ChildProcess.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/ioctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <sstream>
#include <stdexcept>
#include <thread>

#include "Support/ChildCommand.h"
#include "Support/SanitizerReports.h"

extern char** environ;

namespace QorTest
{

namespace
{

// Time the destructor gives a child to end after SIGTERM before it sends SIGKILL.
constexpr auto StopBound = std::chrono::seconds(30);

// The program's path: a name without a slash is looked up in PATH, as execvp does.
std::string Resolve(std::string const& name)
{
    if (name.find('/') != std::string::npos)
        return name;
    char const* path = std::getenv("PATH");
    std::string const directories = path != nullptr ? path : "/usr/bin:/bin";
    // An empty PATH entry means the current directory, and begin may equal the size so a trailing
    // colon counts too: for "/bin:" the second pass has begin == end == 5 and tries ./name.
    for (std::size_t begin = 0; begin <= directories.size();)
    {
        std::size_t const end = std::min(directories.find(':', begin), directories.size());
        std::string const candidate = (end == begin ? "." : directories.substr(begin, end - begin)) + "/" + name;
        if (::access(candidate.c_str(), X_OK) == 0)
            return candidate;
        begin = end + 1;
    }
    // With no match the name as given reaches execve, whose error then becomes the constructor's
    // exception.
    return name;
}

// This process's environment with the settings over it.
std::vector<std::string> Environment(std::vector<std::string> const& settings)
{
    std::vector<std::string> entries;
    for (char** entry = environ; *entry != nullptr; ++entry)
        entries.emplace_back(*entry);
    for (std::string const& setting : settings)
    {
        std::size_t const equals = setting.find('=');
        if (equals == std::string::npos)
            throw std::invalid_argument("not a NAME=value setting: " + setting);
        // The name keeps its '=', so a setting of A=1 removes an inherited A=... but not AB=...; a
        // later setting for the same name replaces an earlier one.
        std::string const name = setting.substr(0, equals + 1);
        entries.erase(std::remove_if(entries.begin(), entries.end(),
                                     [&](std::string const& entry)
                                     { return entry.compare(0, name.size(), name) == 0; }),
                      entries.end());
        entries.push_back(setting);
    }
    return entries;
}

// The pointers point into the strings' buffers, so the strings must stay alive and unchanged until
// execve; the final null ends the list as execve requires.
std::vector<char*> Pointers(std::vector<std::string>& strings)
{
    std::vector<char*> pointers;
    for (std::string& text : strings)
        pointers.push_back(text.data());
    pointers.push_back(nullptr);
    return pointers;
}

int Open(std::string const& path, int flags)
{
    // Close-on-exec keeps this descriptor out of any exec'd program, including children other
    // threads start; this child gets it only through its explicit copy onto 0 to 2. The mode
    // matters only when the file is created.
    int const fd = ::open(path.c_str(), flags | O_CLOEXEC, 0600);
    if (fd < 0)
        throw std::runtime_error("cannot open " + path + ": " + std::strerror(errno));
    return fd;
}

// The ELF machine of a program file, -1 when it is none (a script, no file).
int ElfMachine(std::string const& path)
{
    std::ifstream file(path, std::ios::binary);
    unsigned char header[20] = {};
    // A file shorter than 20 bytes, or one without the ELF magic, gives -1.
    if (!file.read(reinterpret_cast<char*>(header), sizeof header) || std::memcmp(header, "\x7f" "ELF", 4) != 0)
        return -1;
    // Byte 5 is the ELF data encoding (2 for big-endian), and bytes 18 and 19 hold e_machine in
    // that byte order.
    bool const bigEndian = header[5] == 2;
    return bigEndian ? header[18] << 8 | header[19] : header[19] << 8 | header[18];
}

// True for a program built for the processor this test program runs on: on a
// cross build, such a program runs under the emulator, which a program of
// this machine (snmpd, sh) does not need.
bool ForThisProcessor(std::string const& path)
{
    int const machine = ElfMachine(path);
    // The machine >= 0 test keeps two unreadable files (-1 and -1) from matching.
    return machine >= 0 && machine == ElfMachine("/proc/self/exe");
}

bool IsCrash(int signal)
{
    // Only these five count as crashes; SIGTERM, SIGKILL and other signals do not.
    return signal == SIGSEGV || signal == SIGBUS || signal == SIGILL || signal == SIGFPE || signal == SIGABRT;
}

std::string ReportIn(std::string const& path)
{
    std::ifstream file(path, std::ios::binary);
    // The whole error file is handed to ReportFrom; a missing file reads as empty.
    return ReportFrom(std::string((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>()));
}

// How the ending shows a fault: a sanitizer report's status, or a crash
// signal that is not among those sent; empty when it shows none.
std::string Fault(ChildEnding const& ending, std::vector<int> const& sent)
{
    std::vector<int> const codes = SanitizerExitCodes();
    // A sanitizer exit status is checked first and counts whatever signals the test sent.
    if (ending.exited && std::count(codes.begin(), codes.end(), ending.exitCode) > 0)
        return "exit status " + std::to_string(ending.exitCode) + ", a sanitizer's report";
    // A crash signal the test itself sent, such as a SIGSEGV through Signal, is not a fault.
    if (IsCrash(ending.signal) && std::count(sent.begin(), sent.end(), ending.signal) == 0)
        return "signal " + std::to_string(ending.signal) + " (" + ::strsignal(ending.signal) + ")";
    return {};
}

} // namespace

Pipe::Pipe()
{
    // Both ends are close-on-exec, so no exec'd program keeps one open by accident, and the report
    // pipe's write end vanishes on a successful exec.
    if (::pipe2(m_ends, O_CLOEXEC) != 0)
        throw std::runtime_error(std::string("pipe: ") + std::strerror(errno));
}

Pipe::~Pipe()
{
    CloseReadEnd();
    CloseWriteEnd();
}

void Pipe::CloseReadEnd()
{
    // Closing marks the end -1, so closing twice, or closing in the destructor after an explicit
    // close, does nothing.
    if (m_ends[0] >= 0)
        ::close(m_ends[0]);
    m_ends[0] = -1;
}

void Pipe::CloseWriteEnd()
{
    if (m_ends[1] >= 0)
        ::close(m_ends[1]);
    m_ends[1] = -1;
}

int Pipe::ReleaseWriteEnd()
{
    // After this the pipe no longer owns the descriptor, and neither CloseWriteEnd nor the
    // destructor closes it.
    int const end = m_ends[1];
    m_ends[1] = -1;
    return end;
}

ChildProcess::ChildProcess(ChildLaunch launch)
    : m_program(launch.arguments.empty() ? std::string() : launch.arguments.front()),
      m_errorFile(launch.errorFile)
{
    if (launch.arguments.empty())
        throw std::invalid_argument("a child needs a program");
    // Everything the child needs is made here: after the fork it may only make
    // async-signal-safe calls, since other threads of a test may hold locks.
    std::vector<std::string> arguments = launch.arguments;
    // m_program keeps the name as given for messages; when the emulator is prefixed, its first
    // word is what execve runs, so that word is resolved in turn.
    std::string path = Resolve(m_program);
    if (ForThisProcessor(path))
    {
        arguments = ChildCommand(std::move(arguments));
        path = Resolve(arguments.front());
    }
    // argv and envp point into arguments and environment, which live until the constructor
    // returns, past execve in the child.
    std::vector<char*> const argv = Pointers(arguments);
    std::vector<std::string> environment = Environment(launch.environment);
    std::vector<char*> const envp = Pointers(environment);

    // The files opened here close with it; the child has its own copies.
    struct Opened
    {
        std::vector<int> descriptors;
        ~Opened()
        {
            for (int const fd : descriptors)
                ::close(fd);
        }
        int Add(int fd) { return descriptors.emplace_back(fd); }
    } opened;
    int input = launch.inputDescriptor;
    int output = launch.outputDescriptor;
    int error = -1;
    // A terminal replaces all three descriptors in the child, so no input file is opened for it.
    if (input < 0 && launch.terminal < 0)
        input = opened.Add(Open(launch.inputFile.empty() ? "/dev/null" : launch.inputFile, O_RDONLY));
    int const writeFlags = O_WRONLY | O_CREAT | (launch.appendOutput ? O_APPEND : O_TRUNC);
    // With neither a descriptor nor a file, output stays -1 and the child keeps this process's
    // standard output; the same holds for error.
    if (output < 0 && !launch.outputFile.empty())
        output = opened.Add(Open(launch.outputFile, writeFlags));
    // One path for both reuses the output descriptor, so the streams share one offset instead of
    // two opens truncating and overwriting each other.
    if (!launch.errorFile.empty())
        error = launch.errorFile == launch.outputFile ? output : opened.Add(Open(launch.errorFile, writeFlags));
    // Carries the exec's errno back; closed by a successful exec.
    Pipe report;

    m_pid = ::fork();
    if (m_pid == 0)
    {
        int const terminal = launch.terminal;
        // setsid makes the child a session leader with no controlling terminal, which TIOCSCTTY
        // needs before it can take this terminal as the child's own.
        if (terminal >= 0)
        {
            ::setsid();
            ::ioctl(terminal, TIOCSCTTY, 0);
            input = output = error = terminal;
        }
        // Moved above the standard descriptors first, so no dup2 below
        // overwrites one that a later one still needs.
        int const writeEnd = ::fcntl(report.WriteEnd(), F_DUPFD_CLOEXEC, 3);
        // Without a report channel no errno can come back, so the child just ends with status 127
        // before trying exec.
        if (writeEnd < 0)
            ::_exit(127);
        // Every source is copied to 3 or above first: with input on 1 and output on 0, a direct
        // dup2(1, 0) would replace 0 before it was copied to 1. A -1 leaves that standard
        // descriptor as inherited.
        int const from[3] = {input < 0 ? -1 : ::fcntl(input, F_DUPFD, 3), output < 0 ? -1 : ::fcntl(output, F_DUPFD, 3),
                             error < 0 ? -1 : ::fcntl(error, F_DUPFD, 3)};
        // Once the copies land on 0 to 2, every descriptor from 3 up except the report's write end
        // is closed, the copies included.
        for (int target = 0; target < 3; ++target)
        {
            if (from[target] >= 0)
                ::dup2(from[target], target);
        }
        ::close_range(3, static_cast<unsigned>(writeEnd - 1), 0);
        ::close_range(static_cast<unsigned>(writeEnd + 1), ~0u, 0);
        // fork keeps the blocked mask and exec keeps ignored actions, so both are reset to give
        // the program the defaults.
        sigset_t empty;
        sigemptyset(&empty);
        ::sigprocmask(SIG_SETMASK, &empty, nullptr);
        struct sigaction standard
        {
        };
        standard.sa_handler = SIG_DFL;
        for (int s = 1; s < NSIG; ++s)
            ::sigaction(s, &standard, nullptr);
        // Soft and hard limits are both set, so the program cannot raise them again.
        if (launch.maximumOpenFiles > 0)
        {
            rlimit const limit{launch.maximumOpenFiles, launch.maximumOpenFiles};
            ::setrlimit(RLIMIT_NOFILE, &limit);
        }
        if (launch.maximumFileSize > 0)
        {
            // Ignoring SIGXFSZ after the reset loop lets it survive execve, so a write past the
            // limit fails with EFBIG instead of killing the program.
            struct sigaction ignored
            {
            };
            ignored.sa_handler = SIG_IGN;
            ::sigaction(SIGXFSZ, &ignored, nullptr);
            rlimit const limit{launch.maximumFileSize, launch.maximumFileSize};
            ::setrlimit(RLIMIT_FSIZE, &limit);
        }
        ::execve(path.c_str(), argv.data(), envp.data());
        // Any return from execve is a failure; its errno goes to the parent, and _exit skips this
        // process's atexit handlers and the stdio buffers fork copied.
        int const failure = errno;
        (void)!::write(writeEnd, &failure, sizeof failure);
        ::_exit(127);
    }
    // Saved before CloseWriteEnd's close can change errno.
    int const forkError = errno;
    // The parent's copy must close, or the read below would never see end of file after a
    // successful exec.
    report.CloseWriteEnd();
    if (m_pid < 0)
    {
        m_pid = -1;
        throw std::runtime_error("cannot start " + m_program + ": fork: " + std::strerror(forkError));
    }
    int failure = 0;
    ssize_t got;
    do
        got = ::read(report.ReadEnd(), &failure, sizeof failure);
    while (got < 0 && errno == EINTR);
    // A whole errno means execve failed; end of file means the exec closed the write end.
    if (got == static_cast<ssize_t>(sizeof failure))
    {
        // Reaps the child that ended with 127, since the destructor does not run after the
        // constructor throws.
        WaitForEnd(std::chrono::hours(1));
        throw std::runtime_error("cannot start " + m_program + ": " + std::strerror(failure));
    }
}

ChildProcess::~ChildProcess()
{
    // For an already reaped child Stop returns the stored ending without signalling, so SIGKILL
    // follows only when SIGTERM leaves the child running for 30 seconds.
    if (!Stop(SIGTERM, StopBound).ended)
        Stop(SIGKILL, std::chrono::hours(1));
}

bool ChildProcess::Running()
{
    // A zero bound looks once; an ended child is reaped here, with its check.
    return !WaitForEnd(std::chrono::milliseconds(0)).ended;
}

bool ChildProcess::ListensOn(int port) const
{
    // Once reaped the pid may belong to another process, so its /proc entries are not read.
    if (m_pid <= 0 || m_ending.ended)
        return false;
    std::string const process = "/proc/" + std::to_string(m_pid);
    // The listening sockets on the port in the child's network namespace ...
    std::set<std::string> sockets;
    // These tables list every socket of the child's network namespace, other processes' included,
    // hence the check of its own descriptors below.
    for (char const* table : {"/net/tcp", "/net/tcp6"})
    {
        std::ifstream file(process + table);
        std::string line;
        // Skips the header line.
        std::getline(file, line);
        while (std::getline(file, line))
        {
            std::istringstream fields(line);
            std::string slot, local, remote, state, queues, timer, retransmits, user, timeout, inode;
            fields >> slot >> local >> remote >> state >> queues >> timer >> retransmits >> user >> timeout >> inode;
            std::size_t const colon = local.rfind(':');
            // State 0A is a listening socket, and the local address ends in the port in hex:
            // 0100007F:1F90 is port 8080.
            if (state == "0A" && colon != std::string::npos &&
                std::strtol(local.c_str() + colon + 1, nullptr, 16) == port)
                sockets.insert("socket:[" + inode + "]");
        }
    }
    // ... and whether one of them is the child's.
    std::error_code error;
    // Errors leave the iteration empty and an unreadable link gives an empty path, so both read as
    // not listening; a socket descriptor's link reads socket:[inode].
    for (auto const& entry : std::filesystem::directory_iterator(process + "/fd", error))
    {
        std::error_code unreadable;
        if (sockets.count(std::filesystem::read_symlink(entry.path(), unreadable).string()) > 0)
            return true;
    }
    return false;
}

bool ChildProcess::Signal(int signal)
{
    if (m_pid <= 0 || m_ending.ended)
        return false;
    // Recorded before kill, so Fault does not take a crash signal the test sent for a crash.
    m_sent.push_back(signal);
    return ::kill(m_pid, signal) == 0;
}

ChildEnding ChildProcess::WaitForEnd(std::chrono::milliseconds bound)
{
    if (m_pid <= 0 || m_ending.ended)
        return m_ending;
    // Polls every 5 ms instead of blocking, so the bound holds; a zero bound gives a single
    // waitpid.
    auto const deadline = std::chrono::steady_clock::now() + bound;
    for (;;)
    {
        int status = 0;
        pid_t const done = ::waitpid(m_pid, &status, WNOHANG);
        if (done == m_pid)
        {
            // The ending is stored and checked once; later calls return it from the test at the
            // top.
            m_ending = EndingOf(status);
            Check();
            return m_ending;
        }
        if (done < 0 && errno == ECHILD)
        {
            // Reaped elsewhere: its id may already be another process's.
            m_ending.ended = true;
            // The ending has neither exit status nor signal, so Fault finds nothing in it.
            ADD_FAILURE() << m_program << " (pid " << m_pid << ") was reaped by someone else";
            return m_ending;
        }
        // Zero (still running) and other errors keep the loop polling until the deadline, which
        // returns the still unended record.
        if (std::chrono::steady_clock::now() >= deadline)
            return m_ending;
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
}

ChildEnding ChildProcess::Stop(int signal, std::chrono::milliseconds bound)
{
    // A reaped child gets no signal, and WaitForEnd then returns its stored ending.
    Signal(signal);
    return WaitForEnd(bound);
}

void ChildProcess::Check() const
{
    std::string const how = Fault(m_ending, m_sent);
    if (how.empty())
        return;
    // Under a log path the report is in the child's report file, not in its
    // standard error.
    std::string report = TakeSanitizerReport(m_pid).text;
    // With neither a report file's text nor an error file, only a note is given, since the report
    // went to the inherited standard error.
    if (report.empty())
        report = m_errorFile.empty() ? "(the report went to its standard error, not into a file)" : ReportIn(m_errorFile);
    ADD_FAILURE() << m_program << " (pid " << m_pid << ") ended with " << how << ":\n" << report;
}

void CheckChildEnd(std::string const& program, ChildEnding const& ending, std::string const& output)
{
    // No signals count as sent, so any crash signal is a fault.
    std::string const how = Fault(ending, {});
    if (!how.empty())
        ADD_FAILURE() << program << " ended with " << how << ":\n" << ReportFrom(output);
}

ChildEnding EndingOf(int waitStatus)
{
    // ended is always true here; exitCode stays -1 unless exited and signal 0 unless killed, so a
    // status of 86 << 8 gives exited with code 86.
    ChildEnding ending;
    ending.ended = true;
    ending.status = waitStatus;
    ending.exited = WIFEXITED(waitStatus);
    ending.exitCode = ending.exited ? WEXITSTATUS(waitStatus) : -1;
    ending.signal = WIFSIGNALED(waitStatus) ? WTERMSIG(waitStatus) : 0;
    return ending;
}

} // namespace QorTest
