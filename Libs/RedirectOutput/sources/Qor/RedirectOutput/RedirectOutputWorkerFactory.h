#pragma once

#include <memory>
#include <string>

#include "Qor/RedirectOutput/RedirectOutput.h"
#include "Qor/Worker/IWorker.h"

namespace Qor
{
namespace RedirectOutput
{

class RedirectOutputWorkerFactory
{
public:
    RedirectOutputWorkerFactory() = delete;

    // An empty path gives a worker that does nothing; otherwise standard
    // output is redirected at once and the returned worker splits it.
    static std::unique_ptr<Worker::IWorker> Create(std::string const& path, int splitPeriodSeconds, long maximumSize,
                                                   BannerProviders const& providers);
    static std::unique_ptr<Worker::IWorker> CreateAndRun(std::string const& path, int splitPeriodSeconds,
                                                         long maximumSize, BannerProviders const& providers);
};

} // namespace RedirectOutput
} // namespace Qor
