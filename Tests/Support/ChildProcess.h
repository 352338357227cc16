#pragma once

#include <sys/resource.h>
#include <sys/types.h>

#include <chrono>
#include <string>
#include <vector>

namespace QorTest
{

// How a child process ended.
struct ChildEnding
{
    bool ended = false;  // false: still running when the bound passed
    bool exited = false; // ended through exit()
    int exitCode = -1;   // when exited
    int signal = 0;      // when killed by a signal
    int status = 0;      // as waitpid gave it
};

// What a child runs and where its standard descriptors lead.
struct ChildLaunch
{
    // The program first; a name without a slash is looked up in PATH.
    std::vector<std::string> arguments;
    // NAME=value settings over this process's environment.
    std::vector<std::string> environment;
    // Standard input from this file (empty: /dev/null).
    std::string inputFile;
    // Standard output and error into these files, created or truncated (one
    // path for both shares the descriptor); empty: this process's own.
    std::string outputFile;
    std::string errorFile;
    bool appendOutput = false;
    // Descriptors of this process given to the child instead (pipe ends); -1: unused.
    int inputDescriptor = -1;
    int outputDescriptor = -1;
    // A terminal's descriptor: the child starts a session of its own with it as
    // its controlling terminal and as all three standard descriptors.
    int terminal = -1;
    // 0: inherited.
    rlim_t maximumOpenFiles = 0;
    // 0: inherited; otherwise the limit, with SIGXFSZ ignored, so that a write
    // past it fails with EFBIG.
    rlim_t maximumFileSize = 0;
};

// A pipe to or from a child; both ends are closed on exec and with the pipe.
class Pipe
{
public:
    // Throws std::runtime_error when no pipe can be made.
    Pipe();
    ~Pipe();
    Pipe(Pipe const&) = delete;
    Pipe& operator=(Pipe const&) = delete;

    int ReadEnd() const { return m_ends[0]; }
    int WriteEnd() const { return m_ends[1]; }
    // Closes that end now (the parent's copy, once the child has its own).
    void CloseReadEnd();
    void CloseWriteEnd();
    // Gives up the write end: the caller closes it.
    int ReleaseWriteEnd();

private:
    int m_ends[2] = {-1, -1};
};

// One child process of a test: started in the constructor with an empty
// signal mask, default signal actions and no descriptor of this process but
// those it is given; waited for and signalled only until it is reaped, so no
// signal can reach another process that got its id since. A child that ends
// with a sanitizer report's exit status (the exitcode= of the sanitizer
// options, Support/SanitizerReports.h), or by a crash signal nobody sent it,
// fails the running test with its report (from its report file under a log
// path, else from its error file). The destructor ends a child that still
// runs (SIGTERM, then SIGKILL) and checks that end the same way.
class ChildProcess
{
public:
    // Throws std::runtime_error when the program cannot be started.
    explicit ChildProcess(ChildLaunch launch);
    ~ChildProcess();
    ChildProcess(ChildProcess const&) = delete;
    ChildProcess& operator=(ChildProcess const&) = delete;

    // Valid while Ending().ended is false (for /proc); never kill() it.
    pid_t Pid() const { return m_pid; }
    std::string const& Program() const { return m_program; }
    ChildEnding const& Ending() const { return m_ending; }

    bool Running();
    // True when a socket of the child listens on this TCP port (a port that
    // another program took first may still accept connections).
    bool ListensOn(int port) const;
    // Sends the signal unless the child has been reaped; false when it has.
    bool Signal(int signal);
    // Waits at most bound for the end (0: a look); the end stays recorded.
    ChildEnding WaitForEnd(std::chrono::milliseconds bound);
    // The signal, then waits at most bound.
    ChildEnding Stop(int signal, std::chrono::milliseconds bound);

private:
    void Check() const;

    std::string m_program;
    std::string m_errorFile;
    pid_t m_pid = -1;
    std::vector<int> m_sent;
    ChildEnding m_ending;
};

// For a child started another way (fork, popen, ProcessRunner): fails the
// running test, as ChildProcess does, when the child ended with a sanitizer
// report's exit status or by a crash signal; output is what it wrote, where
// its report is looked for.
void CheckChildEnd(std::string const& program, ChildEnding const& ending, std::string const& output);

// The ending of a child that waitpid gave this status.
ChildEnding EndingOf(int waitStatus);

} // namespace QorTest
