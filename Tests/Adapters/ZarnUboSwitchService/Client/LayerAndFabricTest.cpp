// The connection stacks and the clients fabric, against real loopback peers.
#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <sys/time.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>

#include <thrift/transport/TTransportException.h>

#include "ClientTestSupport.h"
#include "Qor/StandIns/SwitchBackend/Control/SwitchBackendStandIn.h"
#include "Qor/ZarnUboSwitchService/Client/Thrift/ThriftFramedTransportProtocolLayer.h"
#include "Qor/ZarnUboSwitchService/Client/Thrift/ThriftFramedTransportProtocolLayerFactory.h"
#include "Qor/ZarnUboSwitchService/Client/Thrift/ThriftTransportProtocolLayer.h"
#include "Qor/ZarnUboSwitchService/Client/Thrift/ThriftTransportProtocolLayerFactory.h"
#include "Qor/ZarnUboSwitchService/Client/Thrift/ZarnUboSwitchThriftClientsFabric.h"
#include "Qor/ZarnUboSwitchService/Client/ZarnUboSwitchClientFactory.h"
#include "Qor/ZarnUboSwitch/Domain/Interfaces/IZarnUboSwitchVlanClient.h"

namespace
{

using namespace ClientTest;
using namespace Qor::ZarnUboSwitchService::Client::Thrift;
using apache::thrift::transport::TTransportException;
using Qor::StandIns::SwitchBackend::FaultSpec;
using Qor::StandIns::SwitchBackend::StandInLaunch;
using Clock = std::chrono::steady_clock;

// Truncates toward zero, so 299.9 ms reads as 299; the steady clock does not jump when the wall
// clock is changed.
long MillisecondsSince(Clock::time_point start)
{
    return static_cast<long>(std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - start).count());
}

// A loopback listener that accepts one connection and tells whether its peer
// has closed it.
class AcceptingListener
{
public:
    // Binds to the loopback address and listens with a backlog of 4, so a client's connect
    // completes in the kernel before Accept is called.
    AcceptingListener()
    {
        m_listener = ::socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        // sin_port stays zero from the value-initialisation, so bind lets the kernel choose a free
        // port, which getsockname reads back below.
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        ::bind(m_listener, reinterpret_cast<sockaddr*>(&address), sizeof(address));
        ::listen(m_listener, 4);
        // getsockname needs the buffer size on input and writes the real size back.
        socklen_t length = sizeof(address);
        ::getsockname(m_listener, reinterpret_cast<sockaddr*>(&address), &length);
        // sin_port is in network byte order; ntohs turns it into the host value that Port returns.
        m_port = ntohs(address.sin_port);
    }
    // m_accepted stays -1 unless Accept obtained a socket, so only a real accepted descriptor is
    // closed; the listener is always closed.
    ~AcceptingListener()
    {
        if (m_accepted >= 0)
        {
            ::close(m_accepted);
        }
        ::close(m_listener);
    }

    int Port() const { return m_port; }

    void Accept()
    {
        // The tests call this after the client's Open, so the connection is already queued and
        // accept returns at once; the peer address is not wanted.
        m_accepted = ::accept(m_listener, nullptr, nullptr);
        timeval timeout{10, 0}; // a bound, so that a socket left open fails the test instead of hanging it
        ::setsockopt(m_accepted, SOL_SOCKET, SO_RCVTIMEO, &timeout, sizeof(timeout));
    }

    // True when the peer's end is closed: end of stream, or the reset of a
    // socket that lingers for no time.
    bool PeerClosed()
    {
        // Reads at most one byte: 0 means an orderly close, ECONNRESET means a reset. A received
        // byte, or a timeout after the 10 s bound set in Accept, gives false.
        char byte = 0;
        const ssize_t got = ::recv(m_accepted, &byte, 1, 0);
        return got == 0 || (got < 0 && errno == ECONNRESET);
    }

private:
    // -1 marks "no socket" for both descriptors.
    int m_listener = -1;
    int m_accepted = -1;
    int m_port = 0;
};

// A layer built directly, not through a factory's Create, has no protocol yet, so Open and Close
// must do nothing and GetProtocol must answer null.
template <typename Layer>
void ExpectInertWithoutCreate()
{
    // The port has no listener, so a layer that did try to connect would throw; EXPECT_NO_THROW on
    // Open shows that no attempt was made.
    Layer layer("127.0.0.1", UnusedPort(), 1000, 1000);
    EXPECT_NO_THROW(layer.Open());
    EXPECT_FALSE(layer.IsOpen());
    EXPECT_NO_THROW(layer.Close());
    EXPECT_EQ(layer.GetProtocol(), nullptr);
}

TEST(TransportProtocolLayerTest, LayerWithoutCreateDoesNothing)
{
    // Runs the same checks on the buffered layer and on the framed layer.
    ExpectInertWithoutCreate<ThriftTransportProtocolLayer>();
    ExpectInertWithoutCreate<ThriftFramedTransportProtocolLayer>();
}

// Port 1976 is never contacted, because the layers are never opened; only the stored time-outs are
// read.
TEST(TransportProtocolLayerTest, NonPositiveTimeOutsAreReplacedByDefaults)
{
    // A socket towards the backend never waits without limit.
    ThriftTransportProtocolLayer layer("127.0.0.1", 1976, 0, -5);
    // 0 and -5 are both non-positive, so both fall back to the class defaults; the second layer
    // shows positive values kept as given.
    EXPECT_EQ(layer.ConnectTimeoutMs(), ThriftTransportProtocolLayer::DefaultConnectTimeoutMs);
    EXPECT_EQ(layer.ReceiveTimeoutMs(), ThriftTransportProtocolLayer::DefaultReceiveTimeoutMs);
    ThriftTransportProtocolLayer given("127.0.0.1", 1976, 250, 750);
    EXPECT_EQ(given.ConnectTimeoutMs(), 250);
    EXPECT_EQ(given.ReceiveTimeoutMs(), 750);
}

// Each Create gives a layer with its own protocol, and a socket takes a descriptor only once it is
// opened, never at creation.
TEST(TransportProtocolLayerTest, FactoryLayersAreCreatedClosedAndHaveSocketsOfTheirOwn)
{
    SwitchBackendStandIn standIn;
    ThriftTransportProtocolLayerFactory factory(standIn.Address(), standIn.Port(), kConnectTimeoutMs,
                                                kReceiveTimeoutMs);
    const std::size_t before = OpenDescriptorCount();
    auto first = factory.Create();
    auto second = factory.Create();
    ASSERT_NE(first->GetProtocol(), nullptr);
    // Distinct protocols mean the two layers share no transport.
    EXPECT_NE(first->GetProtocol(), second->GetProtocol());
    EXPECT_FALSE(first->IsOpen());
    EXPECT_EQ(OpenDescriptorCount(), before); // built, not connected

    first->Open();
    second->Open();
    EXPECT_TRUE(first->IsOpen());
    EXPECT_TRUE(second->IsOpen());
    // One descriptor per opened layer: two layers, two more entries under /proc/self/fd.
    EXPECT_EQ(OpenDescriptorCount(), before + 2);

    first->Close();
    EXPECT_FALSE(first->IsOpen());
    // Closing a layer that is already closed must not throw.
    EXPECT_NO_THROW(first->Close());
    second.reset(); // destruction closes
    // first was closed and second destroyed, so the count is back to the starting value.
    EXPECT_EQ(OpenDescriptorCount(), before);
}

// Runs against either factory type; AcceptingListener sees the client's end of the connection.
template <typename Factory>
void ExpectDestructionClosesTheSocket()
{
    AcceptingListener listener;
    // The factory is a temporary that dies at the end of this statement, so the layer must keep
    // working without it.
    auto layer = Factory("127.0.0.1", listener.Port(), kConnectTimeoutMs, kReceiveTimeoutMs).Create();
    layer->Open();
    // Accept follows Open with no extra thread, because the connection already waits in the listen
    // backlog.
    listener.Accept();
    // Destroys the layer with no Close, so only the destructor can close the socket.
    layer.reset();
    EXPECT_TRUE(listener.PeerClosed());
}

TEST(TransportProtocolLayerTest, DestroyingAnOpenLayerClosesItsSocket)
{
    ExpectDestructionClosesTheSocket<ThriftTransportProtocolLayerFactory>();
    ExpectDestructionClosesTheSocket<ThriftFramedTransportProtocolLayerFactory>();
}

// SilentListener's full accept queue leaves the connect unanswered, so Open can end only through
// the 300 ms connect time-out; 250 leaves 50 ms of slack.
TEST(TransportProtocolLayerTest, OpenFailsOnceTheConnectTimeOutHasElapsed)
{
    SilentListener silent;
    auto layer = ThriftTransportProtocolLayerFactory("127.0.0.1", silent.Port(), 300, 300).Create();
    const auto start = Clock::now();
    EXPECT_THROW(layer->Open(), TTransportException);
    EXPECT_GE(MillisecondsSince(start), 250);
    EXPECT_FALSE(layer->IsOpen());
}

// With no listener the connect is rejected at once, long before the 5000 ms connect time-out could
// apply.
TEST(TransportProtocolLayerTest, OpenFailsAtOnceWhenNobodyListens)
{
    auto layer = ThriftTransportProtocolLayerFactory("127.0.0.1", UnusedPort(), kConnectTimeoutMs, 300).Create();
    EXPECT_THROW(layer->Open(), TTransportException);
}

TEST(TransportProtocolLayerTest, ACallWithoutAnswerFailsAsTimedOutAfterTheReceiveTimeOut)
{
    SwitchBackendStandIn standIn;
    standIn.Control().SetFault("Vlan", "DeleteAll", FaultSpec::NeverAnswer());
    ZarnUboSwitchThriftClientsFabric fabric(standIn.Address(), standIn.Port(), kConnectTimeoutMs, 300);
    fabric.Open();
    const auto start = Clock::now();
    try
    {
        fabric.GetVlanClient()->DeleteAll(QorSwitchApi::Header_t());
        // Reached only if DeleteAll returned instead of throwing.
        FAIL() << "the call returned";
    }
    catch (const TTransportException& failure)
    {
        EXPECT_EQ(failure.getType(), TTransportException::TIMED_OUT) << failure.what();
    }
    EXPECT_GE(MillisecondsSince(start), 250);
}

// Repeated GetConfigClient calls give the same client, whose single protocol is the one the fabric
// keeps for Config; Vlan has a separate protocol.
TEST(ClientsFabricTest, ClientsAndProtocolsAreMadeOncePerService)
{
    // No listener on this port: any attempt to connect would fail, so the fabric must not connect
    // while making clients.
    auto layer = ThriftTransportProtocolLayerFactory("127.0.0.1", UnusedPort(), 1000, 1000).Create();
    ZarnUboSwitchThriftClientsFabric fabric(layer);
    const auto client = fabric.GetConfigClient();
    EXPECT_EQ(fabric.GetConfigClient(), client);
    EXPECT_EQ(fabric.GetProtocol(ZarnUboSwitchThriftClientsFabric::Config), client->getOutputProtocol());
    EXPECT_NE(fabric.GetProtocol(ZarnUboSwitchThriftClientsFabric::Vlan), client->getOutputProtocol());
    EXPECT_EQ(client->getInputProtocol(), client->getOutputProtocol());
    EXPECT_FALSE(fabric.IsOpen()); // making clients does not connect
}

TEST(ClientsFabricTest, ValuesOutsideTheServicesHaveNoProtocol)
{
    auto layer = ThriftTransportProtocolLayerFactory("127.0.0.1", UnusedPort(), 1000, 1000).Create();
    ZarnUboSwitchThriftClientsFabric fabric(layer);
    // 15 and -1 lie outside the ServiceName values, so both answer null rather than some protocol.
    EXPECT_EQ(fabric.GetProtocol(static_cast<ZarnUboSwitchThriftClientsFabric::ServiceName>(15)), nullptr);
    EXPECT_EQ(fabric.GetProtocol(static_cast<ZarnUboSwitchThriftClientsFabric::ServiceName>(-1)), nullptr);
    EXPECT_EQ(ZarnUboSwitchThriftClientsFabric::MultiplexedName(ZarnUboSwitchThriftClientsFabric::LagIf), "LagIf");
    EXPECT_EQ(ZarnUboSwitchThriftClientsFabric::MultiplexedName(ZarnUboSwitchThriftClientsFabric::Management),
              "Management");
    // Outside the enumerators the multiplexed name is the empty string; inside it is the
    // enumerator's own name, e.g. LagIf gives "LagIf".
    EXPECT_EQ(ZarnUboSwitchThriftClientsFabric::MultiplexedName(
                  static_cast<ZarnUboSwitchThriftClientsFabric::ServiceName>(15)),
              "");
}

// A layer made with make_shared instead of Create has no protocol, so asking for a client throws
// NOT_OPEN; a null layer is rejected at construction.
TEST(ClientsFabricTest, AFabricOverALayerThatWasNotCreatedFailsWithATransportError)
{
    ZarnUboSwitchThriftClientsFabric fabric(
        std::make_shared<ThriftTransportProtocolLayer>("127.0.0.1", UnusedPort(), 1000, 1000));
    try
    {
        fabric.GetVlanClient();
        FAIL() << "a client was made without a protocol";
    }
    catch (const TTransportException& failure)
    {
        EXPECT_EQ(failure.getType(), TTransportException::NOT_OPEN);
    }
    EXPECT_THROW(ZarnUboSwitchThriftClientsFabric(nullptr), std::invalid_argument);
}

// The fabric is built from host and port, so it makes its own layer; resetting the open fabric
// must close that connection.
TEST(ClientsFabricTest, DestroyingAnOpenFabricClosesItsConnection)
{
    AcceptingListener listener;
    auto fabric = std::make_unique<ZarnUboSwitchThriftClientsFabric>("127.0.0.1", listener.Port(), kConnectTimeoutMs,
                                                                     kReceiveTimeoutMs);
    EXPECT_FALSE(fabric->IsOpen());
    fabric->Open();
    EXPECT_TRUE(fabric->IsOpen());
    listener.Accept();
    fabric.reset();
    EXPECT_TRUE(listener.PeerClosed());
}

TEST(ClientsFabricTest, RequestsTravelUnderTheServiceName)
{
    SwitchBackendStandIn standIn;
    ZarnUboSwitchThriftClientsFabric fabric(standIn.Address(), standIn.Port(), kConnectTimeoutMs, kReceiveTimeoutMs);
    fabric.Open();
    fabric.GetLagIfClient()->Configure(QorSwitchApi::Header_t(), "lag1", {"eth1/1", "eth2/1"});
    const auto calls = standIn.Control().Calls("LagIf", "Configure");
    ASSERT_EQ(calls.size(), 1u);

    // The management test server knows the management API under "Management" only.
    auto handler = std::make_shared<RecordingManagementHandler>();
    // The server knows only the "Management" name, so receiving the handler's default hostname
    // shows that the fabric sent the management request under that name.
    ManagementTestServer server(handler);
    ZarnUboSwitchThriftClientsFabric management("127.0.0.1", server.Port(), kConnectTimeoutMs, kReceiveTimeoutMs);
    management.Open();
    std::string hostname;
    management.GetManagementClient()->GetHostname(hostname);
    EXPECT_EQ(hostname, handler->hostname);
}

TEST(ClientsFabricTest, TheNonBlockingFactoryTalksFramedCompactToAFramedBackend)
{
    StandInLaunch launch;
    launch.framed = true;
    launch.compact = true;
    SwitchBackendStandIn standIn(launch);
    std::unique_ptr<Qor::ZarnUboSwitchService::Client::ZarnUboSwitchClientFactory> factory(
        Qor::ZarnUboSwitchService::Client::ZarnUboSwitchClientFactory::CreateNonBlockingClientFactory(
            standIn.Address(), static_cast<std::int16_t>(standIn.Port()), kConnectTimeoutMs, kReceiveTimeoutMs));
    auto vlan = factory->CreateZarnUboSwitchVlanProxyClient();
    vlan->Open();
    Dto::VlanProp properties;
    properties.MulticastFloodPolicy = Dto::MulticastFloodPolicy::DropAll;
    // Adds VLAN 321, reads the list back and closes before asserting, so a failed assertion leaves
    // no open proxy behind.
    vlan->AddVlan(TokenHeader("framed"), 321, properties);
    const auto vlans = vlan->GetVlanDesc(TokenHeader("framed"));
    vlan->Close();
    // VLAN 1 is there from the start.
    ASSERT_EQ(vlans.size(), 2u);
    // The added VLAN follows VLAN 1, and its flood policy survives the round trip through the
    // compact protocol.
    EXPECT_EQ(vlans[1].VlanId, 321);
    EXPECT_EQ(vlans[1].VlanProperties.MulticastFloodPolicy, properties.MulticastFloodPolicy);
}

} // namespace
