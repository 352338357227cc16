/*
 * Runs a child program with its output captured through one pipe and its start confirmed through a
 * second, close-on-exec pipe. Run resolves the program, fills a ChildPlan and forks. The parent
 * then reads the report pipe: a whole int means execve failed and carries its errno, while end of
 * file means it succeeded. It then polls the output pipe and, when one is available, a process
 * descriptor until the child ends or the deadline passes, handing each chunk to an OutputCollector
 * that writes into the ProcessResult. LineSplitter is a separate helper that cuts a sink's stream
 * into lines.
 */
#include "Qor/SystemTools/ProcessRunner.h"

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstring>
#include <fcntl.h>
#include <poll.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

#include "Qor/SystemTools/ChildLaunch.h"

extern char** environ;

namespace Qor
{
namespace SystemTools
{

namespace
{

using Clock = std::chrono::steady_clock;

// Closes on scope exit; keeps errno.
class Descriptor
{
public:
    explicit Descriptor(int fd = -1)
        : m_fd(fd)
    {
    }
    ~Descriptor() { Close(); }
    Descriptor(Descriptor const&) = delete;
    Descriptor& operator=(Descriptor const&) = delete;
    int Get() const { return m_fd; }
    void Reset(int fd)
    {
        Close();
        m_fd = fd;
    }
    void Close()
    {
        if (m_fd < 0)
            return;
        // Saved so that a failure path can close descriptors after a failed call and still return
        // that call's errno.
        int const error = errno;
        ::close(m_fd);
        errno = error;
        m_fd = -1;
    }

private:
    int m_fd;
};

// Both ends are created close-on-exec and moved above 2, so the child's setup of descriptors 0 to
// 2 cannot overwrite them; false with errno when either step fails.
bool MakePipe(Descriptor& readEnd, Descriptor& writeEnd)
{
    int fds[2];
    if (::pipe2(fds, O_CLOEXEC) != 0)
        return false;
    readEnd.Reset(Detail::MoveAboveStandardDescriptors(fds[0]));
    writeEnd.Reset(Detail::MoveAboveStandardDescriptors(fds[1]));
    return readEnd.Get() >= 0 && writeEnd.Get() >= 0;
}

// Used for every start that never ran the program: started stays false, and errno is set again
// because callers read it after Run returns.
ProcessResult StartFailure(int error)
{
    ProcessResult result;
    result.startError = error;
    errno = error;
    return result;
}

// Only a normal exit or a termination by signal is recorded; otherwise exitCode stays -1 and
// signal stays 0.
void RecordStatus(ProcessResult& result, int waitStatus)
{
    if (WIFEXITED(waitStatus))
        result.exitCode = WEXITSTATUS(waitStatus);
    else if (WIFSIGNALED(waitStatus))
        result.signal = WTERMSIG(waitStatus);
}

// Keeps the start and the end of the output, hands every byte to the sink.
class OutputCollector
{
public:
    OutputCollector(ProcessOptions const& options, ProcessResult& result)
        : m_keep(options.outputKeep),
          m_sink(options.outputSink),
          m_result(result)
    {
    }
    // Fills the head up to m_keep bytes and sends the rest to the tail. Example with m_keep 4:
    // appending "abcdefghij" to an empty output puts "abcd" in output and "efghij" in the tail,
    // which is not trimmed yet because 6 is not over 8.
    void Append(char const* data, std::size_t size)
    {
        if (m_sink)
            m_sink(data, size);
        std::string& head = m_result.output;
        std::size_t const toHead = std::min(size, m_keep - std::min(m_keep, head.size()));
        head.append(data, toHead);
        m_tail.append(data + toHead, size - toHead);
        // Trimmed only when twice the size, so that each byte is moved at most once.
        if (m_tail.size() > 2 * m_keep)
            Trim();
    }
    // Puts the kept end after the start, with a line that tells what was cut between.
    void Finish()
    {
        // Trimming first leaves at most m_keep bytes in the tail and makes outputCut count
        // everything dropped before the marker line is written.
        Trim();
        std::string& output = m_result.output;
        if (m_result.outputCut > 0)
        {
            output += "\n[... " + std::to_string(m_result.outputCut) + " bytes of output cut ...]\n";
        }
        output += m_tail;
        m_tail.clear();
    }

private:
    void Trim()
    {
        // Keeps only the last m_keep bytes: a tail of 10 with m_keep 4 loses its first 6, and
        // outputCut grows by 6.
        if (m_tail.size() <= m_keep)
            return;
        std::size_t const cut = m_tail.size() - m_keep;
        m_result.outputCut += cut;
        m_tail.erase(0, cut);
    }

    std::size_t m_keep;
    // A reference into the caller's options, so those options must outlive the collector, as they
    // do within Run.
    std::function<void(char const*, std::size_t)> const& m_sink;
    ProcessResult& m_result;
    std::string m_tail;
};

// Reads what is there now and stops at end of file or when nothing is left.
// Bounded, so that a grandchild that keeps writing cannot hold the caller;
// the pipe never holds more than a fraction of the budget.
void Drain(int fd, OutputCollector& output)
{
    ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) | O_NONBLOCK);
    char buffer[65536];
    // The budget is 16 full reads, 1 MiB; end of file, EAGAIN on an empty pipe or any other error
    // ends the drain early.
    for (std::size_t budget = 16 * sizeof buffer; budget > 0;)
    {
        ssize_t const n = ::read(fd, buffer, sizeof buffer);
        if (n > 0)
        {
            output.Append(buffer, static_cast<std::size_t>(n));
            budget -= std::min(budget, static_cast<std::size_t>(n));
        }
        else if (n < 0 && errno == EINTR)
            continue;
        else
            return;
    }
}

} // namespace

ProcessResult ProcessRunner::Run(std::vector<std::string> const& argv, ProcessOptions const& options)
{
    if (argv.empty())
        return StartFailure(EINVAL);
    std::string program = Detail::ResolveProgram(argv.front());
    if (program.empty())
        return StartFailure(errno);

    Descriptor outputRead, outputWrite, reportRead, reportWrite;
    if (!MakePipe(outputRead, outputWrite) || !MakePipe(reportRead, reportWrite))
        return StartFailure(errno);
    // The child reads /dev/null as standard input, so a program that reads input sees end of file
    // at once.
    Descriptor nullInput(Detail::MoveAboveStandardDescriptors(::open("/dev/null", O_RDONLY | O_CLOEXEC)));
    if (nullInput.Get() < 0)
        return StartFailure(errno);

    Detail::ChildPlan plan(std::move(program), argv);
    plan.environment = environ;
    plan.workingDirectory = options.workingDirectory;
    plan.standardInput = nullInput.Get();
    plan.standardOutput = outputWrite.Get();
    // -1 leaves the child's standard error as the caller's, so it is not captured.
    plan.standardError = options.mergeStandardError ? outputWrite.Get() : -1;
    plan.reportDescriptor = reportWrite.Get();
    plan.ownProcessGroup = true;
    plan.asRoot = options.asRoot;

    auto const startTime = Clock::now();
    pid_t const pid = ::fork();
    if (pid < 0)
        return StartFailure(errno);
    if (pid == 0)
        Detail::ExecChild(plan);

    // Both sides set the group, so a kill at the deadline cannot race the child.
    ::setpgid(pid, pid);
    // The parent must drop its copies of the write ends: otherwise the report read would never see
    // end of file after a successful execve, and the output pipe would never reach end of file.
    outputWrite.Close();
    reportWrite.Close();
    nullInput.Close();

    ProcessResult result;
    OutputCollector output(options, result);
    int waitStatus = 0;
    int childError = 0;
    // Blocks until the child writes a whole int of errno (execve failed) or execve closes the
    // close-on-exec write end, which gives end of file.
    ssize_t reported;
    do
        reported = ::read(reportRead.Get(), &childError, sizeof childError);
    while (reported < 0 && errno == EINTR);
    if (reported == static_cast<ssize_t>(sizeof childError))
    {
        // The child that failed to start is still collected so it does not stay a zombie.
        Detail::ReapChild(pid, waitStatus);
        return StartFailure(childError);
    }
    reportRead.Close();
    result.started = true;

    // The process descriptor becomes readable when the child ends; when pidfd_open fails it is -1
    // and the loop polls every 50 ms instead.
    Descriptor childHandle(static_cast<int>(::syscall(SYS_pidfd_open, pid, 0)));
    bool const hasDeadline = options.deadline.count() > 0;
    // The deadline counts from just before fork, so the wait for the start report is part of it.
    auto const deadline = startTime + options.deadline;
    bool reaped = false;
    char buffer[65536];

    while (!reaped)
    {
        int timeoutMs = -1;
        if (hasDeadline)
        {
            auto const left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now()).count();
            // The whole group is killed first, then the child itself in case it has not joined the
            // group yet; output already in the pipe is still collected.
            if (left <= 0)
            {
                ::kill(-pid, SIGKILL);
                ::kill(pid, SIGKILL);
                result.timedOut = true;
                if (outputRead.Get() >= 0)
                    Drain(outputRead.Get(), output);
                break;
            }
            // One millisecond is added so that poll, which rounds down, does not wake just short
            // of the deadline; 250 ms left gives a 251 ms timeout. The cap of one hour keeps it
            // within an int.
            timeoutMs = static_cast<int>(std::min<long long>(left + 1, 1000 * 60 * 60));
        }
        // Without a process descriptor the child's end is noticed by polling.
        if (childHandle.Get() < 0)
            timeoutMs = timeoutMs < 0 ? 50 : std::min(timeoutMs, 50);

        pollfd fds[2];
        nfds_t count = 0;
        if (outputRead.Get() >= 0)
            fds[count++] = {outputRead.Get(), POLLIN, 0};
        if (childHandle.Get() >= 0)
            fds[count++] = {childHandle.Get(), POLLIN, 0};
        int const ready = ::poll(fds, count, timeoutMs);
        if (ready < 0 && errno != EINTR)
        {
            // Cannot wait on the descriptors any more: fall back to the plain wait.
            outputRead.Close();
            childHandle.Close();
            reaped = Detail::ReapChild(pid, waitStatus);
            break;
        }
        // The first check matters: once outputRead is closed, fds[0] holds the process descriptor
        // instead.
        if (outputRead.Get() >= 0 && ready > 0 && fds[0].revents != 0)
        {
            ssize_t const n = ::read(outputRead.Get(), buffer, sizeof buffer);
            if (n > 0)
                output.Append(buffer, static_cast<std::size_t>(n));
            else if (n == 0 || (errno != EINTR && errno != EAGAIN))
                outputRead.Close();
        }
        // Checked on every wake-up; the child's end, not the pipe's end of file, ends the loop, so
        // a grandchild holding the pipe open cannot keep Run waiting.
        pid_t const waited = ::waitpid(pid, &waitStatus, WNOHANG);
        if (waited == pid || (waited < 0 && errno == ECHILD))
        {
            reaped = waited == pid;
            // ECHILD means the child can no longer be waited for; -1 marks this so that ReapChild
            // is not called below.
            if (!reaped)
                waitStatus = -1;
            if (outputRead.Get() >= 0)
                Drain(outputRead.Get(), output);
            break;
        }
    }
    outputRead.Close();
    output.Finish();
    // Reached after a kill at the deadline or when the loop ended without collecting the child.
    if (!reaped && waitStatus != -1)
        reaped = Detail::ReapChild(pid, waitStatus);
    if (reaped)
        RecordStatus(result, waitStatus);
    return result;
}

LineSplitter::LineSplitter(std::function<void(std::string const& line)> onLine)
    : m_onLine(std::move(onLine))
{
}

void LineSplitter::Append(char const* data, std::size_t size)
{
    // Example: "ab\ncd" calls onLine with "ab" and keeps "cd"; a later "e\n" calls it with "cde".
    // The line feed is never passed, and m_rest is cleared after each call.
    for (char const* end; size > 0 && (end = static_cast<char const*>(std::memchr(data, '\n', size))) != nullptr;)
    {
        m_rest.append(data, end);
        m_onLine(m_rest);
        m_rest.clear();
        size -= static_cast<std::size_t>(end + 1 - data);
        data = end + 1;
    }
    m_rest.append(data, size);
}

} // namespace SystemTools
} // namespace Qor
