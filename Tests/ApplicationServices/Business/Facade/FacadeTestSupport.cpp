/*
 * Test doubles for the facade tests, wired into a real ApplicationServices. The command processor
 * refuses the network, hostname and log-extract domain commands. The board updater records its
 * path as a backend event and can throw. FacadeRig builds the fakes, installs the board-updater
 * factory and local reboot in ApplianceServices' static setters before creating the facade, and on
 * destruction removes the facade before clearing those setters.
 */
#include "FacadeTestSupport.h"

#include "Qor/ZarnUboSwitch/ApplicationServices/BusinessCommands.h"
#include "Qor/ZarnUboSwitch/Commands/CommandHandler.h"
#include "Qor/ZarnUboSwitch/Domain/Exception/DomainException.h"
#include "Qor/ZarnUboSwitch/Domain/Manager/Commands/Management/DomainExtractLogCommand.h"
#include "Qor/ZarnUboSwitch/Domain/Manager/Commands/Management/DomainGetHostnameCommand.h"
#include "Qor/ZarnUboSwitch/Domain/Manager/Commands/Management/DomainGetIpAddressCommand.h"
#include "Qor/ZarnUboSwitch/Domain/Manager/Commands/Management/DomainRestartNetworkCommand.h"
#include "Qor/ZarnUboSwitch/Domain/Manager/Commands/Management/DomainSetHostnameCommand.h"
#include "Qor/ZarnUboSwitch/Domain/Manager/Commands/Management/DomainSetIpAddressCommand.h"
#include "Qor/ZarnUboSwitchTaskManager/TaskManagerFactory.h"

namespace Qor::ZarnUboSwitch::ApplicationServices::Business::Testing
{

namespace DomainCommands = Domain::Manager::Commands;

namespace
{

// This is a fold over Types that is true when the command's dynamic type is, or derives from, any
// one of them. It stops at the first match, so IsOneOf<A, B> on a B tries A and then B.
template <typename... Types>
bool IsOneOf(const DomainCommands::Command& command)
{
    return ((dynamic_cast<const Types*>(&command) != nullptr) || ...);
}

class FakeBoardUpdater : public Domain::Manager::IBoardUpdater
{
public:
    FakeBoardUpdater(FakeBackend& backend, std::string path, bool fails)
        : m_backend(backend),
          m_path(std::move(path)),
          m_fails(fails)
    {
    }
    void Update() override
    {
        // The event is recorded before any throw, so a failing update still shows up in the
        // backend's events.
        m_backend.Event("board update " + m_path);
        if (m_fails)
        {
            throw Domain::Exception::DomainException("board update failed", Domain::Dto::ErrorCode::SystemError);
        }
    }

private:
    FakeBackend& m_backend;
    std::string m_path;
    bool m_fails;
};

} // namespace

bool SandboxedCommandProcessor::AddCommand(std::shared_ptr<DomainCommands::Command> command)
{
    // A null command skips the check and goes to the base processor. A refused one is aborted and
    // released before false is returned, so its waiter ends instead of hanging.
    if (command && IsOneOf<DomainCommands::DomainSetIpAddressCommand, DomainCommands::DomainGetIpAddressCommand,
                           DomainCommands::DomainRestartNetworkCommand, DomainCommands::DomainSetHostnameCommand,
                           DomainCommands::DomainGetHostnameCommand, DomainCommands::DomainExtractLogCommand>(*command))
    {
        // As the processor does with a command it refuses.
        command->Abort();
        command->Release();
        return false;
    }
    return CommandProcessor::AddCommand(std::move(command));
}

std::unique_ptr<Domain::Manager::IBoardUpdater>
FakeBoardUpdaterFactory::Create(std::shared_ptr<Domain::Interfaces::IZarnUboSwitchClientFactory>,
                                const Domain::Dto::Header&, const std::string& updateFilePath)
{
    // fails is read when each updater is created, so setting it before the facade call affects
    // that call's updater.
    return std::make_unique<FakeBoardUpdater>(m_backend, updateFilePath, fails);
}

FacadeRig::FacadeRig(qor::logging::ILogger::Level level)
    : clientFactory(std::make_shared<FakeClientFactory>(backend)),
      logger(std::make_shared<RecordingLogger>(level)),
      boardUpdaters(std::make_shared<FakeBoardUpdaterFactory>(backend)),
      processor(std::make_shared<SandboxedCommandProcessor>(nullptr)),
      handler(std::make_shared<Commands::CommandHandler>()),
      taskManager(Domain::TaskManager::TaskManagerFactory::CreateTaskManager())
{
    // The setters are filled before the facade exists, so its first management call already finds
    // the fakes bound to this rig's backend.
    Domain::Manager::ApplianceServices::SetBoardUpdaterFactory(boardUpdaters);
    Domain::Manager::ApplianceServices::SetLocalReboot(std::make_shared<FakeLocalReboot>(backend));
    facade = std::make_unique<ApplicationServices>(std::make_shared<FakeAppVersion>(), processor, clientFactory,
                                                   handler, taskManager, logger);
}

FacadeRig::~FacadeRig()
{
    // The facade is destroyed first, while the global updater factory and reboot still point at
    // this rig's fakes. Clearing them afterwards leaves no path into a backend that is about to be
    // destroyed.
    facade.reset();
    Domain::Manager::ApplianceServices::SetBoardUpdaterFactory(nullptr);
    Domain::Manager::ApplianceServices::SetLocalReboot(nullptr);
}

} // namespace Qor::ZarnUboSwitch::ApplicationServices::Business::Testing
