#pragma once

#include "Support/FakeBackend.h"
#include "Support/RecordingLogger.h"

#include "Qor/ZarnUboSwitch/ApplicationServices/ApplicationServices.h"
#include "Qor/ZarnUboSwitch/Domain/Interfaces/IAppVersion.h"
#include "Qor/ZarnUboSwitch/Domain/Manager/ApplianceServices.h"
#include "Qor/ZarnUboSwitch/Domain/Manager/CommandProcessor.h"
#include "Qor/ZarnUboSwitch/Domain/Manager/IBoardUpdaterFactory.h"
#include "Qor/ZarnUboSwitch/Domain/Manager/ILocalReboot.h"

#include <iostream>
#include <memory>
#include <sstream>
#include <string>

namespace Qor::ZarnUboSwitch::ApplicationServices::Business::Testing
{

using Domain::Manager::Testing::FakeBackend;
using Domain::Manager::Testing::FakeClientFactory;
using Domain::Manager::Testing::Gate;
using QorTest::RecordingLogger;

// Everything written to std::cout while it lives.
class StdoutCapture
{
public:
    StdoutCapture()
        : m_previous(std::cout.rdbuf(m_text.rdbuf()))
    {
    }
    ~StdoutCapture() { std::cout.rdbuf(m_previous); }
    StdoutCapture(const StdoutCapture&) = delete;
    StdoutCapture& operator=(const StdoutCapture&) = delete;

    std::string Text() const { return m_text.str(); }
    void Clear() { m_text.str(std::string()); }

private:
    std::ostringstream m_text;
    std::streambuf* m_previous;
};

class FakeAppVersion : public Domain::Interfaces::IAppVersion
{
public:
    std::string ProjectName() const override { return "Qor.ZarnUboSwitchManager"; }
    std::string Version() const override { return "4.2.1"; }
    std::string DateTime() const override { return "Dec 15 2026 04:20:00"; }
};

// The real processor, except that the management commands that work on this
// machine (network settings, host name, log archives) are refused: a test
// must never touch the machine's own network files.
class SandboxedCommandProcessor : public Domain::Manager::CommandProcessor
{
public:
    using CommandProcessor::CommandProcessor;
    bool AddCommand(std::shared_ptr<Domain::Manager::Commands::Command> command) override;
};

// Board updates as the board-update domain command runs them; recorded in the
// backend's event log as "board update <path>".
class FakeBoardUpdaterFactory : public Domain::Manager::IBoardUpdaterFactory
{
public:
    explicit FakeBoardUpdaterFactory(FakeBackend& backend)
        : m_backend(backend)
    {
    }
    std::unique_ptr<Domain::Manager::IBoardUpdater>
    Create(std::shared_ptr<Domain::Interfaces::IZarnUboSwitchClientFactory> clientFactory,
           const Domain::Dto::Header& header, const std::string& updateFilePath) override;

    bool fails = false;

private:
    FakeBackend& m_backend;
};

// The local reboot, recorded as "local reboot"; never the machine's.
class FakeLocalReboot : public Domain::Manager::ILocalReboot
{
public:
    explicit FakeLocalReboot(FakeBackend& backend)
        : m_backend(backend)
    {
    }
    void Reboot() override { m_backend.Event("local reboot"); }

private:
    FakeBackend& m_backend;
};

// A facade over the real command processor and command handler, a fake backend
// and a recording logger. The appliance services are fakes while it lives.
class FacadeRig
{
public:
    explicit FacadeRig(qor::logging::ILogger::Level level = qor::logging::ILogger::Info);
    ~FacadeRig();

    FakeBackend backend;
    std::shared_ptr<FakeClientFactory> clientFactory;
    std::shared_ptr<RecordingLogger> logger;
    std::shared_ptr<FakeBoardUpdaterFactory> boardUpdaters;
    std::shared_ptr<SandboxedCommandProcessor> processor;
    std::shared_ptr<Commands::ICommandHandler> handler;
    std::shared_ptr<Domain::TaskManager::ITaskManager> taskManager;
    std::unique_ptr<ApplicationServices> facade;
};

} // namespace Qor::ZarnUboSwitch::ApplicationServices::Business::Testing
