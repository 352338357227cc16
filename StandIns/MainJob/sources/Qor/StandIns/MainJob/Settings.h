#pragma once

#include <string>

namespace Qor
{
namespace StandIns
{
namespace MainJob
{

// The job's settings, checked by main against their ranges.
struct Settings
{
    std::string build;
    std::string run;
    int stopSeconds = 75;
    long outputSize = 1048576;
    long splitPeriod = 10;
    bool ownNetwork = false;
    int controlPort = 0;      // the backend's; 0: none
    int boardControlPort = 0; // 0: none
    bool backendRecovery = false;
};

} // namespace MainJob
} // namespace StandIns
} // namespace Qor
