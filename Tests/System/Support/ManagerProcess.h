#pragma once

#include "Support/ChildProcess.h"
#include "Support/FreePort.h"

#include <signal.h>
#include <sys/resource.h>
#include <sys/types.h>

#include <chrono>
#include <memory>
#include <string>
#include <vector>

namespace QorSystemTest
{

// How a process ended.
using Ending = QorTest::ChildEnding;

// A folder under the system's temporary directory, removed with its content.
class TemporaryFolder
{
public:
    TemporaryFolder();
    ~TemporaryFolder();
    TemporaryFolder(TemporaryFolder const&) = delete;
    TemporaryFolder& operator=(TemporaryFolder const&) = delete;

    std::string const& Path() const { return m_path; }
    std::string operator/(std::string const& name) const { return m_path + "/" + name; }

private:
    std::string m_path;
};

// Loopback ports nobody listens on at the moment of the call, all different.
using QorTest::FreePorts;

// True when something accepts a TCP connection on 127.0.0.1:port.
bool Accepts(int port);

std::string ReadWholeFile(std::string const& path);

// The lines of a text, without their line breaks.
std::vector<std::string> Lines(std::string const& text);

struct ManagerLaunch
{
    int backendPort = 0;
    // Appended after the ports and the data folder (later values win).
    std::vector<std::string> extraArguments;
    // 0: inherited.
    rlim_t maximumOpenFiles = 0;
    // Given to the manager as its standard input (empty: /dev/null).
    std::string standardInput;
    // Wait until all three ports accept connections.
    bool waitUntilServing = true;
};

// A launch with extra arguments; with standard input (console mode) the
// start does not wait for the ports.
inline ManagerLaunch Launch(std::vector<std::string> arguments, std::string standardInput = {},
                            bool waitUntilServing = true)
{
    ManagerLaunch launch;
    launch.extraArguments = std::move(arguments);
    launch.standardInput = std::move(standardInput);
    launch.waitUntilServing = waitUntilServing;
    return launch;
}

// One manager daemon process for a test: free loopback ports, a temporary
// data folder, standard output and error into a file of that folder. The
// destructor ends a process that still runs (SIGTERM, then SIGKILL), and a
// sanitizer's report in its output fails the test.
class ManagerProcess
{
public:
    explicit ManagerProcess(ManagerLaunch launch);
    ~ManagerProcess();
    ManagerProcess(ManagerProcess const&) = delete;
    ManagerProcess& operator=(ManagerProcess const&) = delete;

    int Port() const { return m_ports[0]; }
    int SecondPort() const { return m_ports[1]; }
    int MonitoringPort() const { return m_ports[2]; }
    pid_t Pid() const { return m_process->Pid(); }
    std::string const& DataFolder() const { return m_folder.Path(); }
    // Everything the process wrote so far.
    std::string Output() const;

    bool Running() { return m_process->Running(); }
    // Sent only while the process has not been reaped.
    void Signal(int signal) { m_process->Signal(signal); }
    // Waits at most bound for the end (it stays recorded).
    Ending WaitForEnd(std::chrono::milliseconds bound) { return m_process->WaitForEnd(bound); }
    // SIGTERM, then waits at most bound.
    Ending Terminate(std::chrono::milliseconds bound) { return m_process->Stop(SIGTERM, bound); }

    static std::string Program();

private:
    // True once the manager itself listens on its three ports; false when
    // another program took one of them first.
    bool WaitUntilServing();

    TemporaryFolder m_folder;
    std::vector<int> m_ports;
    std::unique_ptr<QorTest::ChildProcess> m_process;
};

} // namespace QorSystemTest
