#pragma once

#include <sys/types.h>

#include "Qor/StandIns/MainJob/Process.h"

namespace Qor
{
namespace StandIns
{
namespace MainJob
{

// The first process of the job's PID namespace, a fork of the supervisor that
// holds nothing of it: it collects what is left to it, mounts the namespace's
// own /proc (which the daemons read as theirs) and ends, and with it every
// process of the namespace, when the supervisor does, however it ends. Its
// end, and so the namespace's, shows on Link() as a hang-up before the kernel
// ends the programs.
class Keeper
{
public:
    // How long its start may take.
    static constexpr std::chrono::seconds StartBound{10};

    Keeper() = default;
    // Moves the caller's later children into a new PID namespace, whose first
    // process this starts, waiting up to the bound for its /proc. Its one
    // line, should the supervisor end without a stop, goes to the copy of
    // standard error and is appended to the log (-1: none).
    static Keeper Start(std::chrono::milliseconds bound, int log);

    Process& Child() { return m_process; }
    int Link() const { return m_link.Get(); }
    // True once the keeper has begun to end.
    bool Ending() const;

private:
    MainJob::Process m_process;
    Descriptor m_link;
};

} // namespace MainJob
} // namespace StandIns
} // namespace Qor
