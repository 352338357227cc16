/*
 * Chooses the worker for an output path: a do-nothing worker for an empty path, otherwise one that
 * owns standard output already redirected into the file; CreateAndRun also starts it.
 */
#include "Qor/RedirectOutput/RedirectOutputWorkerFactory.h"

#include <cstdio>

#include "Qor/RedirectOutput/DummyRedirectOutputWorker.h"
#include "Qor/RedirectOutput/RedirectOutputWorker.h"

namespace Qor
{
namespace RedirectOutput
{

std::unique_ptr<Worker::IWorker> RedirectOutputWorkerFactory::Create(std::string const& path, int splitPeriodSeconds,
                                                                     long maximumSize, BannerProviders const& providers)
{
    if (path.empty())
        return std::make_unique<DummyRedirectOutputWorker>();
    // Building the RedirectOutput here redirects stdout in append mode already, before the worker
    // runs.
    return std::make_unique<RedirectOutputWorker>(RedirectOutput(path.c_str(), stdout, providers), splitPeriodSeconds,
                                                  maximumSize);
}

std::unique_ptr<Worker::IWorker> RedirectOutputWorkerFactory::CreateAndRun(std::string const& path,
                                                                           int splitPeriodSeconds, long maximumSize,
                                                                           BannerProviders const& providers)
{
    auto worker = Create(path, splitPeriodSeconds, maximumSize, providers);
    // For the dummy worker Run returns at once; for the real one it starts the split thread, which
    // a second Run call does not restart.
    worker->Run();
    return worker;
}

} // namespace RedirectOutput
} // namespace Qor
