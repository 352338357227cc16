#pragma once

#include "Qor/ZarnUboSwitch/Domain/Manager/Commands/ClientCommand.h"
#include "Qor/ZarnUboSwitch/Domain/Manager/Commands/DomainCommand.h"

#include <string>

namespace Qor::ZarnUboSwitch::Domain::Manager::Commands
{

class DomainBoardUpdaterCommandParams : public CommandParams
{
public:
    std::string UpdateFilePath;
    QOR_COMMAND_FIELDS(Header, UpdateFilePath)
};

// Updates the board from a file through the board-update services, on the
// processor's thread, to its end. It makes no backend call of its own.
//
// Only one board update may be queued or running at a time: a command built
// while another one holds that place answers with a failure instead of
// updating the board a second time.
class DomainBoardUpdaterCommand : public DomainCommand<DomainBoardUpdaterCommandParams>
{
public:
    static constexpr const char* Name = "DomainBoardUpdaterCommand";

    DomainBoardUpdaterCommand(std::shared_ptr<Interfaces::IZarnUboSwitchClientFactory> factory,
                              const DomainBoardUpdaterCommandParams& params, Callback&& callback);
    ~DomainBoardUpdaterCommand() override;

    Status Execute() noexcept override;

    static std::string TraceText(const DomainBoardUpdaterCommandParams& params);
    static std::string ErrorPrefix();

protected:
    void AbortImpl() override;

private:
    void GiveUpPlace() noexcept;

    bool m_holdsPlace;
};

} // namespace Qor::ZarnUboSwitch::Domain::Manager::Commands
