#pragma once

#include <condition_variable>
#include <mutex>
#include <thread>

#include "Qor/RedirectOutput/RedirectOutput.h"
#include "Qor/Worker/StoppableWorker.h"

namespace Qor
{
namespace RedirectOutput
{

// Checks the size of the redirection file once per split period and splits
// it when it has grown too large. A period below 1 means no splitting. The
// redirection stays in force after the worker is gone.
class RedirectOutputWorker : public Worker::StoppableWorker
{
public:
    RedirectOutputWorker(RedirectOutput&& output, int splitPeriodSeconds, long maximumSize);
    ~RedirectOutputWorker() override;

    void Run() override;
    // The same size check and split at once, from any thread, such as right
    // after a line was written; one split at a time with the periodic one,
    // none with a period below 1. True when it split.
    bool SplitNow();

private:
    void Loop(RedirectOutput output);
    bool SplitUnderLock(RedirectOutput& output);

    RedirectOutput m_output;
    int m_splitPeriodSeconds;
    long m_maximumSize;
    std::mutex m_mutex;
    std::mutex m_splitMutex;
    std::condition_variable m_wake;
    std::thread m_thread;
};

} // namespace RedirectOutput
} // namespace Qor
