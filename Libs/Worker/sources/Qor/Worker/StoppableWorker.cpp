/*
 * Keeps the stop signal as a promise and its future: Stop() fulfils the promise, StopRequested()
 * polls the future without blocking, and calling the object runs Run().
 */
#include "Qor/Worker/StoppableWorker.h"

#include <chrono>

namespace Qor
{
namespace Worker
{

// The future is taken from the promise once, here, because a promise hands out only one future;
// StopRequested() then reads this copy for the worker's whole life.
StoppableWorker::StoppableWorker()
    : m_stopFuture(m_stopSignal.get_future())
{
}

void StoppableWorker::Stop()
{
    m_stopSignal.set_value();
}

bool StoppableWorker::StopRequested() const
{
    // A zero wait makes this a non-blocking check, so the worker's loop can call it on every pass;
    // it turns true once Stop() has set the promise and stays true.
    return m_stopFuture.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
}

void StoppableWorker::operator()()
{
    Run();
}

} // namespace Worker
} // namespace Qor
