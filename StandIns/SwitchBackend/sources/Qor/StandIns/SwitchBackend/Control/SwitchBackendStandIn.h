#pragma once

#include <sys/types.h>

#include <memory>
#include <string>
#include <vector>

#include "Qor/StandIns/SwitchBackend/Control/SwitchBackendControl.h"

namespace QorTest
{
class ChildProcess;
}

namespace Qor
{
namespace StandIns
{
namespace SwitchBackend
{

struct StandInLaunch
{
    bool framed = false;   // framed transport instead of buffered
    bool compact = false;  // compact protocol instead of binary
    bool recovery = false; // pass "--recovery"
    std::vector<std::string> extraArguments;
    // Empty: the stand-in of this build (or $QOR_SWITCH_BACKEND_STANDIN).
    std::string program;
};

// A stand-in process for one test: started on free loopback ports in the
// constructor, ready to serve once it returns, stopped in the destructor.
// The process also ends by itself when this process goes, since it watches
// the pipe held here as its standard input.
class SwitchBackendStandIn
{
public:
    explicit SwitchBackendStandIn(StandInLaunch launch = {});
    ~SwitchBackendStandIn();
    SwitchBackendStandIn(SwitchBackendStandIn const&) = delete;
    SwitchBackendStandIn& operator=(SwitchBackendStandIn const&) = delete;

    std::string const& Address() const { return m_address; }
    int Port() const { return m_port; }
    int ControlPort() const { return m_controlPort; }
    SwitchBackendControl const& Control() const { return *m_control; }

    // Terminates the process and waits for it; repeated calls do nothing.
    // Returns the exit status as waitpid gave it.
    int Stop();

    static std::string DefaultProgram();

private:
    std::string m_address = "127.0.0.1";
    int m_port = -1;
    int m_controlPort = -1;
    std::unique_ptr<QorTest::ChildProcess> m_process;
    int m_stdinWrite = -1;
    int m_exitStatus = 0;
    std::unique_ptr<SwitchBackendControl> m_control;
};

} // namespace SwitchBackend
} // namespace StandIns
} // namespace Qor
