#pragma once

#include <future>

#include "Qor/Worker/IWorker.h"

namespace Qor
{
namespace Worker
{

// A worker with a one-shot stop signal that its thread polls. It starts and
// joins no thread itself: each subclass owns its thread, starts it in Run()
// and stops and joins it in its destructor.
class StoppableWorker : public IWorker
{
public:
    StoppableWorker();
    ~StoppableWorker() override = default;

    StoppableWorker(StoppableWorker const&) = delete;
    StoppableWorker& operator=(StoppableWorker const&) = delete;

    void Run() override = 0;
    // A second call throws std::future_error (promise already satisfied).
    virtual void Stop();
    bool StopRequested() const;
    void operator()();

private:
    std::promise<void> m_stopSignal;
    std::future<void> m_stopFuture;
};

} // namespace Worker
} // namespace Qor
