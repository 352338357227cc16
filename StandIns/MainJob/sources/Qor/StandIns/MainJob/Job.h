#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "Qor/StandIns/MainJob/JobNamespaces.h"
#include "Qor/StandIns/MainJob/JobPrograms.h"
#include "Qor/StandIns/MainJob/Keeper.h"
#include "Qor/StandIns/MainJob/OutputQueue.h"
#include "Qor/StandIns/MainJob/Settings.h"
#include "Qor/StandIns/MainJob/Supervision.h"

namespace Qor
{
namespace StandIns
{
namespace MainJob
{

// The supervisor's loop: one poll over the signals, the keeper's end, each
// program's end and output, the ready check's command, the job's own output
// and the next bound; Supervision decides, this carries it out.
class Job
{
public:
    // The last lines get this long to go out once the job has ended.
    static constexpr std::chrono::seconds FinalOutputBound{2};

    // host: the side of the job that names a port's holders.
    Job(Settings settings, HostSide& host);
    ~Job();
    Job(Job const&) = delete;
    Job& operator=(Job const&) = delete;
    int Run();

private:
    void Watch();
    void ReadSignals();
    void Reap();
    void LookAtCheck();
    void Execute(Actions actions);
    void Say(std::string const& line) { m_output.Push(line); }
    void Say(std::vector<std::string> const& lines);
    CheckContext Context(std::size_t program) const;
    // No program is being started any more: its check's command ends.
    void EndCheck();
    // Once the keeper has begun to end, the namespace ends: a program's end
    // or a failed fork is not news, and no check goes on.
    void NoteNamespaceEnd();
    void Finish();

    Settings m_settings;
    OutputQueue m_output;
    std::vector<Program> m_programs;
    std::optional<Supervision> m_supervision;
    int m_signals = -1;
    HostSide& m_host;
    bool m_watchOutput = false;
    Keeper m_keeper;
    bool m_namespaceEnding = false;
    std::optional<std::size_t> m_starting;
    int m_exitCode = 1;
};

} // namespace MainJob
} // namespace StandIns
} // namespace Qor
