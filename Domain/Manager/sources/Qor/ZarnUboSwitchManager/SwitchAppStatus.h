#pragma once

namespace Qor::ZarnUboSwitch::Domain::Manager
{

// What the process list says about the backend switch daemon.
enum class SwitchAppStatus
{
    Running = 0,
    RunningInRecoveryMode = 1,
    NotRunning = 2,
};

} // namespace Qor::ZarnUboSwitch::Domain::Manager
