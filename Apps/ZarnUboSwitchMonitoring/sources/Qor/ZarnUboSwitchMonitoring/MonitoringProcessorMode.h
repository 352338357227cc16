#pragma once

#include <string>

namespace Qor::ZarnUboSwitchMonitoring
{

enum class MonitoringProcessorMode
{
    Thrift = 0,
    Fake = 1
};

// "Fake" in any letter case.
bool IsFakeMode(const std::string& text);

} // namespace Qor::ZarnUboSwitchMonitoring
