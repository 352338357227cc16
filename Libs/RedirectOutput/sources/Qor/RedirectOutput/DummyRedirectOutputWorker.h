#pragma once

#include "Qor/Worker/IWorker.h"

namespace Qor
{
namespace RedirectOutput
{

// Stands in when no redirection is wanted: nothing is redirected, no thread.
class DummyRedirectOutputWorker : public Worker::IWorker
{
public:
    void Run() override {}
};

} // namespace RedirectOutput
} // namespace Qor
