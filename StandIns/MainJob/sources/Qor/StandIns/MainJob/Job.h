#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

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
class Job : public CheckRunner
{
public:
    // The last lines get this long to go out once the job has ended.
    static constexpr std::chrono::seconds FinalOutputBound{2};

    explicit Job(Settings settings);
    ~Job() override;
    Job(Job const&) = delete;
    Job& operator=(Job const&) = delete;
    int Run();

    bool Command(std::vector<std::string> const& arguments, std::string const& output, int& status) override;
    std::string HeldPort(std::vector<int> const& ports, std::string const& program) override;
    std::string RunFile(std::string const& name) const override { return m_settings.run + "/" + name; }
    void Say(std::string const& line) override { m_output.Push(line); }

private:
    void Watch();
    void ReadSignals();
    void Reap();
    void LookAtCheck();
    void Start(std::size_t index);
    void Execute(Actions const& actions);
    void Serve();
    void ShowOutput(std::size_t index);
    // No program is being started any more: its check, and the check's
    // command, end.
    void EndCheck();
    bool NamespaceEnding();
    void Finish();

    Settings m_settings;
    OutputQueue m_output;
    std::vector<Program> m_programs;
    std::optional<Supervision> m_supervision;
    int m_signals = -1;
    int m_proc = -1;
    bool m_watchOutput = false;
    Keeper m_keeper;
    bool m_namespaceEnding = false;
    std::optional<Process> m_check;
    bool m_checkEnded = false;
    std::optional<std::size_t> m_starting;
    int m_exitCode = 1;
};

} // namespace MainJob
} // namespace StandIns
} // namespace Qor
