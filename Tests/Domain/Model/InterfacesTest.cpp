/*
 * Compile-time and run-time checks on the shape of the domain interfaces. The static_asserts fix
 * which server application service interfaces are abstract with a virtual destructor and which
 * cannot be destroyed through the interface at all. They also check that each client interface
 * derives from IZarnUboSwitchClient and that the factory returns each client as a std::unique_ptr
 * of exactly that type. One runtime test deletes a small client and a version object through base
 * pointers to confirm the derived destructor runs.
 */
#include "Qor/ZarnUboSwitch/Domain/Interfaces/IAppVersion.h"
#include "Qor/ZarnUboSwitch/Domain/Interfaces/IZarnUboSwitchClientFactory.h"
#include "Qor/ZarnUboSwitch/Domain/Interfaces/IConfigServerApplicationService.h"
#include "Qor/ZarnUboSwitch/Domain/Interfaces/IEthernetServerApplicationService.h"
#include "Qor/ZarnUboSwitch/Domain/Interfaces/IGeneralPurposeServerApplicationService.h"
#include "Qor/ZarnUboSwitch/Domain/Interfaces/IHwMonitoringServerApplicationService.h"
#include "Qor/ZarnUboSwitch/Domain/Interfaces/IInterfacesServerApplicationService.h"
#include "Qor/ZarnUboSwitch/Domain/Interfaces/ILinkAggregationServerApplicationService.h"
#include "Qor/ZarnUboSwitch/Domain/Interfaces/ILLDPServerApplicationService.h"
#include "Qor/ZarnUboSwitch/Domain/Interfaces/IMcRouteServerApplicationService.h"
#include "Qor/ZarnUboSwitch/Domain/Interfaces/IMirroringServerApplicationService.h"
#include "Qor/ZarnUboSwitch/Domain/Interfaces/INattingServerApplicationService.h"
#include "Qor/ZarnUboSwitch/Domain/Interfaces/IProtectionSwitchingServerApplicationService.h"
#include "Qor/ZarnUboSwitch/Domain/Interfaces/IPTPServerApplicationService.h"
#include "Qor/ZarnUboSwitch/Domain/Interfaces/IVirtualInterfacesServerApplicationService.h"
#include "Qor/ZarnUboSwitch/Domain/Interfaces/IVlanServerApplicationService.h"
#include "Qor/ZarnUboSwitch/Domain/Interfaces/IManagementServerApplicationService.h"
#include "Qor/ZarnUboSwitch/Domain/Interfaces/IZarnUboSwitchConfigClient.h"
#include "Qor/ZarnUboSwitch/Domain/Interfaces/IZarnUboSwitchEthernetClient.h"
#include "Qor/ZarnUboSwitch/Domain/Interfaces/IZarnUboSwitchGeneralPurposeClient.h"
#include "Qor/ZarnUboSwitch/Domain/Interfaces/IZarnUboSwitchHwMonitoringClient.h"
#include "Qor/ZarnUboSwitch/Domain/Interfaces/IZarnUboSwitchInterfacesClient.h"
#include "Qor/ZarnUboSwitch/Domain/Interfaces/IZarnUboSwitchLLDPClient.h"
#include "Qor/ZarnUboSwitch/Domain/Interfaces/IZarnUboSwitchLinkAggregationClient.h"
#include "Qor/ZarnUboSwitch/Domain/Interfaces/IZarnUboSwitchManagementClient.h"
#include "Qor/ZarnUboSwitch/Domain/Interfaces/IZarnUboSwitchMcRouteClient.h"
#include "Qor/ZarnUboSwitch/Domain/Interfaces/IZarnUboSwitchMirroringClient.h"
#include "Qor/ZarnUboSwitch/Domain/Interfaces/IZarnUboSwitchNattingClient.h"
#include "Qor/ZarnUboSwitch/Domain/Interfaces/IZarnUboSwitchPTPClient.h"
#include "Qor/ZarnUboSwitch/Domain/Interfaces/IZarnUboSwitchProtectionSwitchingClient.h"
#include "Qor/ZarnUboSwitch/Domain/Interfaces/IZarnUboSwitchVirtualInterfacesClient.h"
#include "Qor/ZarnUboSwitch/Domain/Interfaces/IZarnUboSwitchVlanClient.h"

#include <gtest/gtest.h>

#include <memory>
#include <type_traits>
#include <utility>

using namespace Qor::ZarnUboSwitch::Domain::Interfaces;

// The destruction rules of the interfaces are part of their contract.
static_assert(std::is_abstract_v<IConfigServerApplicationService>);
// A virtual destructor lets a concrete service be deleted through a pointer to this interface.
static_assert(std::has_virtual_destructor_v<IConfigServerApplicationService>);
static_assert(std::is_abstract_v<IEthernetServerApplicationService>);
// is_destructible_v is false when the destructor cannot be reached from outside, for example when
// it is protected or deleted. A holder of this interface therefore cannot delete it or keep it in
// a unique_ptr of this type; only code that knows the concrete type can end its life.
static_assert(!std::is_destructible_v<IEthernetServerApplicationService>, "never destroyed through the interface");
static_assert(std::is_abstract_v<IGeneralPurposeServerApplicationService>);
static_assert(std::has_virtual_destructor_v<IGeneralPurposeServerApplicationService>);
static_assert(std::is_abstract_v<IHwMonitoringServerApplicationService>);
static_assert(std::has_virtual_destructor_v<IHwMonitoringServerApplicationService>);
static_assert(std::is_abstract_v<IInterfacesServerApplicationService>);
// The same rule as for the Ethernet service: this interface cannot be destroyed from outside, and
// the same holds for the other asserts carrying this message.
static_assert(!std::is_destructible_v<IInterfacesServerApplicationService>, "never destroyed through the interface");
static_assert(std::is_abstract_v<ILinkAggregationServerApplicationService>);
static_assert(!std::is_destructible_v<ILinkAggregationServerApplicationService>,
              "never destroyed through the interface");
static_assert(std::is_abstract_v<ILLDPServerApplicationService>);
static_assert(!std::is_destructible_v<ILLDPServerApplicationService>, "never destroyed through the interface");
static_assert(std::is_abstract_v<IMcRouteServerApplicationService>);
static_assert(std::has_virtual_destructor_v<IMcRouteServerApplicationService>);
static_assert(std::is_abstract_v<IMirroringServerApplicationService>);
static_assert(std::has_virtual_destructor_v<IMirroringServerApplicationService>);
static_assert(std::is_abstract_v<INattingServerApplicationService>);
static_assert(std::has_virtual_destructor_v<INattingServerApplicationService>);
static_assert(std::is_abstract_v<IProtectionSwitchingServerApplicationService>);
static_assert(!std::is_destructible_v<IProtectionSwitchingServerApplicationService>,
              "never destroyed through the interface");
static_assert(std::is_abstract_v<IPTPServerApplicationService>);
static_assert(!std::is_destructible_v<IPTPServerApplicationService>, "never destroyed through the interface");
static_assert(std::is_abstract_v<IVirtualInterfacesServerApplicationService>);
static_assert(!std::is_destructible_v<IVirtualInterfacesServerApplicationService>,
              "never destroyed through the interface");
static_assert(std::is_abstract_v<IVlanServerApplicationService>);
static_assert(std::has_virtual_destructor_v<IVlanServerApplicationService>);
static_assert(std::is_abstract_v<IManagementServerApplicationService>);
static_assert(std::has_virtual_destructor_v<IManagementServerApplicationService>);
// Needed because the test below owns a TestVersion through std::unique_ptr<IAppVersion>.
static_assert(std::has_virtual_destructor_v<IAppVersion>);
// Deriving from IZarnUboSwitchClient lets code that holds only the base pointer call Open and
// Close on any client, as the test below does.
static_assert(std::is_base_of_v<IZarnUboSwitchClient, IZarnUboSwitchConfigClient>);
static_assert(std::has_virtual_destructor_v<IZarnUboSwitchConfigClient>);
// std::declval gives a factory reference without building the abstract class, and decltype leaves
// the call unevaluated, so only the declared return type is compared; a unique_ptr return hands
// ownership to the caller.
static_assert(
    std::is_same_v<decltype(std::declval<IZarnUboSwitchClientFactory&>().CreateZarnUboSwitchConfigProxyClient()),
                   std::unique_ptr<IZarnUboSwitchConfigClient>>);
static_assert(std::is_base_of_v<IZarnUboSwitchClient, IZarnUboSwitchEthernetClient>);
static_assert(std::has_virtual_destructor_v<IZarnUboSwitchEthernetClient>);
static_assert(
    std::is_same_v<decltype(std::declval<IZarnUboSwitchClientFactory&>().CreateZarnUboSwitchEthernetProxyClient()),
                   std::unique_ptr<IZarnUboSwitchEthernetClient>>);
static_assert(std::is_base_of_v<IZarnUboSwitchClient, IZarnUboSwitchGeneralPurposeClient>);
static_assert(std::has_virtual_destructor_v<IZarnUboSwitchGeneralPurposeClient>);
static_assert(std::is_same_v<
              decltype(std::declval<IZarnUboSwitchClientFactory&>().CreateZarnUboSwitchGeneralPurposeProxyClient()),
              std::unique_ptr<IZarnUboSwitchGeneralPurposeClient>>);
static_assert(std::is_base_of_v<IZarnUboSwitchClient, IZarnUboSwitchHwMonitoringClient>);
static_assert(std::has_virtual_destructor_v<IZarnUboSwitchHwMonitoringClient>);
static_assert(
    std::is_same_v<decltype(std::declval<IZarnUboSwitchClientFactory&>().CreateZarnUboSwitchHwMonitoringProxyClient()),
                   std::unique_ptr<IZarnUboSwitchHwMonitoringClient>>);
static_assert(std::is_base_of_v<IZarnUboSwitchClient, IZarnUboSwitchInterfacesClient>);
static_assert(std::has_virtual_destructor_v<IZarnUboSwitchInterfacesClient>);
// Each client repeats the same three checks: it derives from the base, has a virtual destructor,
// and has a factory method returning a unique_ptr to it.
static_assert(
    std::is_same_v<decltype(std::declval<IZarnUboSwitchClientFactory&>().CreateZarnUboSwitchInterfacesProxyClient()),
                   std::unique_ptr<IZarnUboSwitchInterfacesClient>>);
static_assert(std::is_base_of_v<IZarnUboSwitchClient, IZarnUboSwitchLinkAggregationClient>);
static_assert(std::has_virtual_destructor_v<IZarnUboSwitchLinkAggregationClient>);
static_assert(std::is_same_v<
              decltype(std::declval<IZarnUboSwitchClientFactory&>().CreateZarnUboSwitchLinkAggregationProxyClient()),
              std::unique_ptr<IZarnUboSwitchLinkAggregationClient>>);
static_assert(std::is_base_of_v<IZarnUboSwitchClient, IZarnUboSwitchLLDPClient>);
static_assert(std::has_virtual_destructor_v<IZarnUboSwitchLLDPClient>);
static_assert(
    std::is_same_v<decltype(std::declval<IZarnUboSwitchClientFactory&>().CreateZarnUboSwitchLLDPProxyClient()),
                   std::unique_ptr<IZarnUboSwitchLLDPClient>>);
static_assert(std::is_base_of_v<IZarnUboSwitchClient, IZarnUboSwitchMcRouteClient>);
static_assert(std::has_virtual_destructor_v<IZarnUboSwitchMcRouteClient>);
static_assert(
    std::is_same_v<decltype(std::declval<IZarnUboSwitchClientFactory&>().CreateZarnUboSwitchMcRouteProxyClient()),
                   std::unique_ptr<IZarnUboSwitchMcRouteClient>>);
static_assert(std::is_base_of_v<IZarnUboSwitchClient, IZarnUboSwitchMirroringClient>);
static_assert(std::has_virtual_destructor_v<IZarnUboSwitchMirroringClient>);
static_assert(
    std::is_same_v<decltype(std::declval<IZarnUboSwitchClientFactory&>().CreateZarnUboSwitchMirroringProxyClient()),
                   std::unique_ptr<IZarnUboSwitchMirroringClient>>);
static_assert(std::is_base_of_v<IZarnUboSwitchClient, IZarnUboSwitchNattingClient>);
static_assert(std::has_virtual_destructor_v<IZarnUboSwitchNattingClient>);
static_assert(
    std::is_same_v<decltype(std::declval<IZarnUboSwitchClientFactory&>().CreateZarnUboSwitchNattingProxyClient()),
                   std::unique_ptr<IZarnUboSwitchNattingClient>>);
static_assert(std::is_base_of_v<IZarnUboSwitchClient, IZarnUboSwitchProtectionSwitchingClient>);
static_assert(std::has_virtual_destructor_v<IZarnUboSwitchProtectionSwitchingClient>);
static_assert(std::is_same_v<decltype(std::declval<IZarnUboSwitchClientFactory&>()
                                          .CreateZarnUboSwitchProtectionSwitchingProxyClient()),
                             std::unique_ptr<IZarnUboSwitchProtectionSwitchingClient>>);
static_assert(std::is_base_of_v<IZarnUboSwitchClient, IZarnUboSwitchPTPClient>);
static_assert(std::has_virtual_destructor_v<IZarnUboSwitchPTPClient>);
static_assert(std::is_same_v<decltype(std::declval<IZarnUboSwitchClientFactory&>().CreateZarnUboSwitchPTPProxyClient()),
                             std::unique_ptr<IZarnUboSwitchPTPClient>>);
static_assert(std::is_base_of_v<IZarnUboSwitchClient, IZarnUboSwitchVirtualInterfacesClient>);
static_assert(std::has_virtual_destructor_v<IZarnUboSwitchVirtualInterfacesClient>);
static_assert(std::is_same_v<
              decltype(std::declval<IZarnUboSwitchClientFactory&>().CreateZarnUboSwitchVirtualInterfacesProxyClient()),
              std::unique_ptr<IZarnUboSwitchVirtualInterfacesClient>>);
static_assert(std::is_base_of_v<IZarnUboSwitchClient, IZarnUboSwitchVlanClient>);
static_assert(std::has_virtual_destructor_v<IZarnUboSwitchVlanClient>);
static_assert(
    std::is_same_v<decltype(std::declval<IZarnUboSwitchClientFactory&>().CreateZarnUboSwitchVlanProxyClient()),
                   std::unique_ptr<IZarnUboSwitchVlanClient>>);
static_assert(std::is_base_of_v<IZarnUboSwitchClient, IZarnUboSwitchManagementClient>);
static_assert(std::has_virtual_destructor_v<IZarnUboSwitchManagementClient>);
static_assert(
    std::is_same_v<decltype(std::declval<IZarnUboSwitchClientFactory&>().CreateZarnUboSwitchManagementProxyClient()),
                   std::unique_ptr<IZarnUboSwitchManagementClient>>);
// Lets a concrete factory be deleted through the factory interface.
static_assert(std::has_virtual_destructor_v<IZarnUboSwitchClientFactory>);

namespace
{

// Minimal implementation returning fixed strings, used only to own an IAppVersion through its
// interface.
class TestVersion : public IAppVersion
{
public:
    std::string ProjectName() const override { return "Qor.ZarnUboSwitchManager"; }
    std::string Version() const override { return "1.0.0"; }
    std::string DateTime() const override { return "now"; }
};

// Client stub that counts its own destructions in an int owned by the caller.
class LagClient : public IZarnUboSwitchLinkAggregationClient
{
public:
    explicit LagClient(int& destroyed)
        : m_destroyed(destroyed)
    {
    }
    // The test expects this to run exactly once when a unique_ptr to IZarnUboSwitchClient releases
    // the object.
    ~LagClient() override { ++m_destroyed; }
    void Open() override {}
    void Close() override {}
    // The overrides are empty because only destruction matters here; they exist so make_unique can
    // build the class.
    void ConfigureLag(const Qor::ZarnUboSwitch::Domain::Dto::Header&, const std::string&,
                      const std::vector<std::string>&) override
    {
    }

private:
    // Held by reference, so the counter must outlive the client; the inner scope in the test
    // ensures it does.
    int& m_destroyed;
};

} // namespace

TEST(InterfacesTest, ObjectsAreDestroyedThroughTheirInterfaces)
{
    int destroyed = 0;
    {
        // The inner block ends the unique_ptr's life before the count is checked.
        std::unique_ptr<IZarnUboSwitchClient> client = std::make_unique<LagClient>(destroyed);
        client->Open();
        client->Close();
    }
    // A count of 0 would mean the LagClient destructor was skipped when deleting through the base.
    EXPECT_EQ(1, destroyed);
    // Built and used only through IAppVersion; the unique_ptr deletes it through that interface at
    // the end of the test.
    const std::unique_ptr<IAppVersion> version = std::make_unique<TestVersion>();
    EXPECT_EQ("1.0.0", version->Version());
}
