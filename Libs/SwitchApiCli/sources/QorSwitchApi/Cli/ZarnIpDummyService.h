#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "DummyService.h"
#include "QorSwitchApi/Cli/ServiceWrapper.h"

namespace QorSwitchApi
{
namespace Cli
{

class ZarnIpDummyService : public ServiceWrapper<DummyServiceClient>
{
public:
    QOR_CLI_WRAPPER(ZarnIpDummyService, DummyService)

    // The one call of the service takes no header.
    void Run() { client->Run(); }
};

} // namespace Cli
} // namespace QorSwitchApi
