#include "Qor/ZarnUboSwitchMonitoring/AgentLoop.h"

#include <atomic>
#include <chrono>
#include <csignal>
#include <pthread.h>
#include <thread>
#include <unistd.h>
#include <utility>

#ifdef QOR_MONITORING_WITH_SNMP_SUBAGENT
#include "Qor/Snmp/SnmpSubAgent.h"
#endif

namespace Qor::ZarnUboSwitchMonitoring
{

namespace
{

sigset_t TerminationSignals()
{
    sigset_t signals;
    sigemptyset(&signals);
    sigaddset(&signals, SIGTERM);
    sigaddset(&signals, SIGINT);
    return signals;
}

#ifdef QOR_MONITORING_WITH_SNMP_SUBAGENT
volatile sig_atomic_t earlyStop = 0;

extern "C" void RecordEarlyStop(int)
{
    earlyStop = 1;
}

bool SubAgentHandlesTermination()
{
    struct sigaction current
    {
    };
    sigaction(SIGTERM, nullptr, &current);
    return current.sa_handler == stop_server;
}
#endif

} // namespace

void BlockTerminationSignals()
{
    std::signal(SIGPIPE, SIG_IGN);
    const sigset_t signals = TerminationSignals();
    pthread_sigmask(SIG_BLOCK, &signals, nullptr);
}

void RunAgentLoop(const std::string& logFilePath, std::function<void()> afterLine)
{
    const sigset_t signals = TerminationSignals();
#ifdef QOR_MONITORING_WITH_SNMP_SUBAGENT
    Qor::Snmp::SnmpSubAgent subAgent(logFilePath, std::move(afterLine));
    // A signal that arrived during start-up, or arrives before the sub-agent
    // has installed its own handlers, is recorded here and sent again once
    // those handlers are in place; otherwise it would be lost or kill the daemon.
    struct sigaction early
    {
    };
    early.sa_handler = RecordEarlyStop;
    sigemptyset(&early.sa_mask);
    sigaction(SIGTERM, &early, nullptr);
    sigaction(SIGINT, &early, nullptr);
    std::atomic<bool> agentDone{false};
    std::thread resend([&agentDone] { // created while the signals are blocked
        while (!agentDone)
        {
            if (earlyStop != 0 && SubAgentHandlesTermination())
            {
                kill(getpid(), SIGTERM);
                return;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
    });
    pthread_sigmask(SIG_UNBLOCK, &signals, nullptr);
    subAgent.Run();
    pthread_sigmask(SIG_BLOCK, &signals, nullptr);
    agentDone = true;
    resend.join();
#else
    // Without the sub-agent the loop only waits for the end.
    static_cast<void>(logFilePath);
    static_cast<void>(afterLine);
    int signalNumber = 0;
    sigwait(&signals, &signalNumber);
#endif
}

} // namespace Qor::ZarnUboSwitchMonitoring
