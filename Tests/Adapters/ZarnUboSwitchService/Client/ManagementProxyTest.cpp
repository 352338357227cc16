// The Management proxy against a small management API server on loopback.
#include <gtest/gtest.h>

#include <thrift/TToString.h>

#include "ClientTestSupport.h"
#include "Qor/ZarnUboSwitch/Domain/Exception/DomainException.h"
#include "Qor/ZarnUboSwitchService/Service/Serialization/Thrift/Management/GuidConverter.h"
#include "Qor/ZarnUboSwitchService/Service/Serialization/Thrift/Management/IPAddressConverter.h"
#include "Qor/ZarnUboSwitchService/Service/Serialization/Thrift/Management/TaskConverter.h"
#include "Qor/ZarnUboSwitch/Domain/Interfaces/IZarnUboSwitchManagementClient.h"

namespace
{

using namespace ClientTest;
using namespace Qor::ZarnUboSwitchService::Service::Serialization::Thrift::Management;
using Qor::ZarnUboSwitch::Domain::Common::Guid;
using Qor::ZarnUboSwitch::Domain::Dto::ErrorCode;
using Qor::ZarnUboSwitch::Domain::Exception::DomainException;
using Qor::ZarnUboSwitch::Domain::Interfaces::IZarnUboSwitchManagementClient;

// Each test gets a fresh handler and server; m_handler is declared first, so it exists before
// m_server is built with it.
class ManagementProxyTest : public testing::Test
{
protected:
    // Opens a proxy on a new connection to this test's server; the factory is a temporary and the
    // proxy must outlive it.
    std::unique_ptr<IZarnUboSwitchManagementClient> OpenProxy()
    {
        auto proxy = FactoryFor("127.0.0.1", m_server.Port())->CreateZarnUboSwitchManagementProxyClient();
        proxy->Open();
        return proxy;
    }

    std::shared_ptr<RecordingManagementHandler> m_handler = std::make_shared<RecordingManagementHandler>();
    ManagementTestServer m_server{m_handler};
};

// Each proxy operation must send exactly one management call, with arguments written as the
// handler records them.
TEST_F(ManagementProxyTest, EveryOperationReachesItsManagementOperation)
{
    Dto::IPAddress address;
    address.Address = "10.4.4.4";
    address.SubNetMask = std::string("255.0.0.0");
    const Guid id = Guid::Generate();
    // The expected text is built through the same converter and to_string as the wire value, so it
    // matches whatever Guid was generated.
    const std::string wireId = apache::thrift::to_string(GuidConverter::ToGenerated(id));

    struct Case
    {
        std::function<void(IZarnUboSwitchManagementClient&)> call;
        std::string expected;
    };
    const std::vector<Case> cases = {
        {[](auto& p) { p.GetVersion(Dto::ModuleVersion::Package); }, "GetVersion(Package)"},
        {[](auto& p) { p.InstallFirmware("/media/usb/fw.img", Dto::ChangeMode::Postpone); },
         "InstallFirmware(/media/usb/fw.img, Postpone)"},
        {[](auto& p) { p.RebootFromManagement(); }, "Reboot()"},
        {[&](auto& p) { p.SetIpAddress(address, Dto::ChangeMode::Immediate); },
         "SetIpAddress(" + apache::thrift::to_string(IPAddressConverter::ToGenerated(address)) + ", Immediate)"},
        {[](auto& p) { p.GetIpAddress(); }, "GetIpAddress()"},
        {[](auto& p) { p.RestartNetwork(); }, "RestartNetwork()"},
        {[](auto& p) { p.SetHostname("", Dto::ChangeMode::Postpone); }, "SetHostname(, Postpone)"},
        {[](auto& p) { p.GetHostname(); }, "GetHostname()"},
        {[](auto& p) { p.ExtractLog(Dto::TargetLocation::UsbKey); }, "ExtractLog(UsbKey)"},
        {[](auto& p) { p.GetTaskIds(); }, "GetTaskIds()"},
        {[&](auto& p) { p.GetTask(id); }, "GetTask(" + wireId + ")"},
        {[&](auto& p) { p.SetTaskAction(id, Dto::TaskAction::Remove); }, "SetTaskAction(" + wireId + ", Remove)"},
    };
    auto proxy = OpenProxy();
    for (const auto& entry : cases)
    {
        SCOPED_TRACE(entry.expected);
        entry.call(*proxy);
        // Asserts first so that back() is never called on an empty list.
        ASSERT_FALSE(m_handler->Calls().empty());
        EXPECT_EQ(m_handler->Calls().back(), entry.expected);
    }
    // One record per case in all, so no operation sent a second or stray call.
    EXPECT_EQ(m_handler->Calls().size(), cases.size());
}

// Sets the handler's answers, including an empty hostname, so the proxy must pass an empty reply
// through and keep the order of task ids.
TEST_F(ManagementProxyTest, RepliesAreConvertedToDomainValues)
{
    m_handler->hostname = "";
    m_handler->address.__set_Address("192.168.1.10");
    m_handler->address.__set_bIpv6(false);
    m_handler->task.__set_Name("ExtractLog");
    m_handler->task.__set_Progress(40);
    const Guid first = Guid::Generate();
    const Guid second = Guid::Generate();
    m_handler->taskIds = {GuidConverter::ToGenerated(first), GuidConverter::ToGenerated(second)};

    auto proxy = OpenProxy();
    EXPECT_EQ(proxy->GetVersion(Dto::ModuleVersion::API), m_handler->version);
    EXPECT_EQ(proxy->GetHostname(), "");
    EXPECT_EQ(proxy->GetIpAddress().Address, "192.168.1.10");
    const Dto::Task task = proxy->ExtractLog(Dto::TargetLocation::LocalStorage);
    EXPECT_EQ(task.Name, "ExtractLog");
    EXPECT_EQ(task.Progress, 40);
    EXPECT_EQ(proxy->GetTaskIds(), (std::vector<Guid>{first, second}));
    proxy->Close();
}

// A NotFound Fault is not mapped to NotFound: the proxy reports SystemError, with the whole text
// of the Fault as its message.
TEST_F(ManagementProxyTest, AManagementFaultIsReportedByItsWholeTextAsASystemError)
{
    m_handler->RefuseWith(QorZarnAPI::ERROR_CODE::NotFound, "no such task");
    // Builds an equal Fault so that the expected text is what the Fault's own what() produces.
    QorZarnAPI::Fault expected;
    expected.__set_ErrCode(QorZarnAPI::ERROR_CODE::NotFound);
    expected.__set_What("no such task");

    auto proxy = OpenProxy();
    try
    {
        proxy->GetTask(Guid::Generate());
        FAIL() << "no exception";
    }
    catch (const DomainException& failure)
    {
        EXPECT_EQ(failure.Code(), ErrorCode::SystemError);
        EXPECT_STREQ(failure.what(), expected.what());
    }
}

} // namespace
