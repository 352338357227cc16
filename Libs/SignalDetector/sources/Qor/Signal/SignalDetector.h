#pragma once

#include <csignal>
#include <memory>

#include "qor/logging/ILogger.h"

namespace Qor
{
namespace Signal
{

// Signal handling of the daemon's main thread: block everything before the
// other threads are created, give the main thread its mask back, and wait
// for the termination signal.
class SignalDetector
{
public:
    // Takes the logger "SignalDetector" from the logger registry.
    SignalDetector();
    explicit SignalDetector(std::shared_ptr<qor::logging::ILogger> logger);

    // Blocks every signal in the calling thread and keeps its previous mask.
    // Returns the result of pthread_sigmask.
    int BlockAllSignalsForBackgroundThread();
    // Gives the calling thread its previous mask back, with the wait set
    // still blocked: a SIGTERM that arrives before WaitForSignal stays
    // pending for it instead of ending the process. Returns the result of
    // pthread_sigmask.
    int RestorePreviousSignals();
    // Waits for SIGTERM; 0 after the signal, 1 after a failed wait.
    int WaitForSignal();

private:
    static sigset_t WaitSet();

    sigset_t m_savedMask;
    sigset_t m_fullMask;
    std::shared_ptr<qor::logging::ILogger> m_logger;
};

} // namespace Signal
} // namespace Qor
