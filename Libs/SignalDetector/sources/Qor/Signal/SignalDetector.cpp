/*
 * Handles signals for the daemon's main thread. It blocks every signal and saves the old mask
 * before the other threads start, then gives the main thread its mask back with SIGTERM still
 * blocked. Finally it takes SIGTERM synchronously with sigwaitinfo and returns an exit code.
 */
#include "Qor/Signal/SignalDetector.h"

#include <cerrno>
#include <pthread.h>

#include "Qor/Logging/Loader/Loggers.h"
#include "qor/logging/LogMacros.h"

namespace Qor
{
namespace Signal
{

SignalDetector::SignalDetector()
    : SignalDetector(Logging::Loader::Loggers::GetInstance()->GetLogger("SignalDetector"))
{
}

SignalDetector::SignalDetector(std::shared_ptr<qor::logging::ILogger> logger)
    : m_logger(std::move(logger))
{
    // With both sets empty, RestorePreviousSignals called before any block call sets a mask
    // holding the wait set alone.
    sigemptyset(&m_savedMask);
    sigemptyset(&m_fullMask);
}

sigset_t SignalDetector::WaitSet()
{
    sigset_t set;
    sigemptyset(&set);
    // The system never blocks or hands out SIGKILL and SIGSTOP: in effect
    // this is SIGTERM alone.
    sigaddset(&set, SIGKILL);
    sigaddset(&set, SIGTERM);
    sigaddset(&set, SIGSTOP);
    return set;
}

int SignalDetector::BlockAllSignalsForBackgroundThread()
{
    sigfillset(&m_fullMask);
    return ::pthread_sigmask(SIG_BLOCK, &m_fullMask, &m_savedMask);
}

int SignalDetector::RestorePreviousSignals()
{
    sigset_t mask = m_savedMask;
    sigset_t const waitSet = WaitSet();
    sigorset(&mask, &mask, &waitSet);
    return ::pthread_sigmask(SIG_SETMASK, &mask, nullptr);
}

int SignalDetector::WaitForSignal()
{
    sigset_t const waitSet = WaitSet();
    ::pthread_sigmask(SIG_BLOCK, &waitSet, nullptr);
    for (;;)
    {
        siginfo_t info;
        int const received = ::sigwaitinfo(&waitSet, &info);
        if (received > 0)
        {
            QOR_LOG_FATAL(m_logger, "Signal " << received << " caught! Exiting(0)...");
            return 0;
        }
        // These errors just retry the wait; any other errno ends it with 1.
        if (errno == ENOENT || errno == EINTR || errno == EAGAIN)
            continue;
        QOR_LOG_FATAL(m_logger, "Signal " << -1 << " caught! Exiting(1)...");
        return 1;
    }
}

} // namespace Signal
} // namespace Qor
