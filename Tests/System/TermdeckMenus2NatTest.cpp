/*
 * Walks the Natting Management menu: adding a NAT, adding and deleting in and out flows, deleting
 * everything, and the combined listing, checking both screens and journaled calls. Add Nat makes
 * three calls in order (public interface IP config, virtual interface, NAT record) and stops at
 * the first that fails. The static builders In, Out, VethCall and Tables rebuild the exact strings
 * the journal and the listing print, so a change to either format is made in one place.
 */
#include "TermdeckMenus1Console.h"

namespace
{

using Qor::StandIns::SwitchBackend::FaultSpec;
using testing::ElementsAre;
using testing::EndsWith;
using testing::IsEmpty;

// This prefix starts every journaled argument string, and the tests append each call's own fields
// after it.
constexpr char Header[] = "header=Header_t(Token=<null>), ";
// The user id every journaled flow add and delete carries.
constexpr char UserId[] = "UserId=11111111-1111-1111-1111-111111111111";

class TermdeckNatMenuTest : public Qor::Tests::TermdeckMenuTest
{
protected:
    void SetUp() override
    {
        TermdeckMenuTest::SetUp();
        Open("n", "Zarn UBO - Natting Management");
    }

    // Answers the four in-flow prompts after pressing key: c adds the flow and e deletes it.
    void InFlow(std::string const& key, std::string const& ip, std::string const& port, std::string const& newIp,
                std::string const& nextHop)
    {
        Press(key);
        Type("Dst Ip Addr: ", ip);
        Type("Dst Port: ", port);
        Type("New Dst Ip Addr: ", newIp);
        Type("Next Hop IfName: ", nextHop);
    }

    // Out flows take only address and VLAN: d adds the flow and f deletes it.
    void OutFlow(std::string const& key, std::string const& ip, std::string const& vlan)
    {
        Press(key);
        Type("Dst Ip Addr: ", ip);
        Type("Incomming Vlan: ", vlan);
    }

    // Types the public side first (address, mask, gateway), then the inner side, then the NAT
    // name, public interface and inner VLAN. The mask "not-an-address" is sent as an empty address
    // and the inner gateway "-" as null.
    void AddNat(std::string const& name, std::string const& publicIf, std::string const& vlan)
    {
        Press("b");
        Type("IpAddr: ", "192.168.252.254");
        Type("NetMask: ", "not-an-address");
        Type("Gateway: ", "192.168.252.1");
        Type("IpAddr: ", "192.168.100.254");
        Type("NetMask: ", "255.255.255.0");
        Type("Gateway: ", "-");
        Type("Nat Name: ", name);
        Type("Public IfName: ", publicIf);
        Type("Inner Vlan: ", vlan);
    }

    std::string Listing()
    {
        Press("a");
        return Finish();
    }

    // Flow records as the journal prints them: the other side empty, no status.
    static std::string In(std::string const& ip, std::string const& port, std::string const& newIp,
                          std::string const& nextHop)
    {
        return "NatFlow_t(FlowDirection=In, InFlow=InFlow_t(DestinationIp=IPAddress_t(bIpv6=0, Address=" + ip +
               "), DestinationPort=" + port + ", NewDestinationIp=IPAddress_t(bIpv6=0, Address=" + newIp +
               "), NextHop=" + nextHop +
               "), OutFlow=OutFlow_t(DestinationIp=IPAddress_t(bIpv6=0, Address=), "
               "IncommingVlanId=0), Status=<null>)";
    }

    static std::string Out(std::string const& ip, std::string const& vlan)
    {
        return "NatFlow_t(FlowDirection=Out, InFlow=InFlow_t(DestinationIp=IPAddress_t(bIpv6=0, Address=), "
               "DestinationPort=0, NewDestinationIp=IPAddress_t(bIpv6=0, Address=), NextHop=), "
               "OutFlow=OutFlow_t(DestinationIp=IPAddress_t(bIpv6=0, Address=" +
               ip + "), IncommingVlanId=" + vlan + "), Status=<null>)";
    }

    // The virtual interface is named veth plus the typed VLAN text, and vid is the same text, so
    // -5 gives veth-5 and vid=-5.
    static std::string VethCall(std::string const& vlan)
    {
        return Header + ("interfaceName=veth" + vlan) +
               ", ipConfig=IfIpConfig_t(Ip=IPAddress_t(bIpv6=0, Address=192.168.100.254), Mask=IPAddress_t(bIpv6=0, "
               "Address=255.255.255.0), Gateway=<null>, Dhcp=<null>), vid=" +
               vlan;
    }

    // Rebuilds the full listing: NATs under a 38-dash rule, in flows under 61 dashes, out flows
    // under 40. Each argument holds that table's rows with their newlines, or "" for an empty
    // table.
    static std::string Tables(std::string const& nats, std::string const& inFlows, std::string const& outFlows)
    {
        return "Show All Nat Config\n\nNat Config Name  Pub IfName  InnerVlan\n" + std::string(38, '-') + "\n" + nats +
               "\n\nIn Flows\n--------\nDest Ip Addr      DstPort  New Ip Addr       Next Hop  Status\n" +
               std::string(61, '-') + "\n" + inFlows +
               "\n\nOut Flows\n---------\nDest Ip Addr      Incomming Vlan  Status\n" + std::string(40, '-') + "\n" +
               outFlows + "\nDone.\n";
    }
};

TEST_F(TermdeckNatMenuTest, MenuHasItsEightItemsAndAnEmptyAnswerPrintsTheHeadings)
{
    EXPECT_EQ(MenuScreen(), "Zarn UBO - Natting Management\n\n\n<a> Show NatConfig & flows\n<b> Add Nat\n"
                            "<c> Add in  flow\n<d> Add out flow\n\n<e> Del in  flow\n<f> Del out flow\n"
                            "<g> Del All flows\n<h> Del All Nat & flows\n\n<Esc> Go To Main Menu\n");
    // With nothing configured, each table prints only its heading and rule.
    EXPECT_EQ(Listing(), Tables("", "", ""));
}

TEST_F(TermdeckNatMenuTest, AddNatConfiguresPublicInterfaceVirtualInterfaceAndNat)
{
    AddNat("studio", "eth19/1", "10");
    EXPECT_THAT(Finish(), EndsWith("Inner Vlan: 10\nDone.\n"));
    // Natting.Add is last, so the NAT record is sent only after both interface calls succeed.
    EXPECT_THAT(Methods(), ElementsAre("Interfaces.SetIpConfig", "VirtualInterfaces.Configure", "Natting.Add"));
    // The mask typed as no address stays empty; the inner settings have no gateway.
    EXPECT_THAT(
        Args("Interfaces", "SetIpConfig"),
        ElementsAre(
            Header +
            std::string("IfName=eth19/1, IfIp=IfIpConfig_t(Ip=IPAddress_t(bIpv6=0, "
                        "Address=192.168.252.254), Mask=IPAddress_t(bIpv6=0, Address=), Gateway=IPAddress_t(bIpv6=0, "
                        "Address=192.168.252.1), Dhcp=<null>)")));
    EXPECT_THAT(Args("VirtualInterfaces", "Configure"), ElementsAre(VethCall("10")));
    EXPECT_THAT(Args("Natting", "Add"),
                ElementsAre(Header + std::string("nat=Nat_t(Name=studio, PublicInterface=eth19/1, InnerVlanId=10)")));
    EXPECT_EQ(Listing(), Tables("studio            eth19/1               10\n", "", ""));
}

TEST_F(TermdeckNatMenuTest, AddNatStopsAtItsFirstFailure)
{
    standIn.Control().SetFault("VirtualInterfaces", "Configure", FaultSpec::Fault(6, "no vlan").Only(1));
    AddNat("studio", "eth19/1", "-5");
    // A fault on the second call stops the entry, so Natting.Add is never made and the message
    // follows the last prompt. VLAN -5 is still sent as typed.
    EXPECT_THAT(Finish(), EndsWith("Inner Vlan: -5\nno vlan\nErrno: NotFound\nDone.\n"));
    EXPECT_THAT(Methods(), ElementsAre("Interfaces.SetIpConfig", "VirtualInterfaces.Configure"));
    EXPECT_THAT(Args("VirtualInterfaces", "Configure"), ElementsAre(VethCall("-5")));
}

TEST_F(TermdeckNatMenuTest, FlowsKeepLow16BitsAndAreListedByDirection)
{
    InFlow("c", "10.0.0.1", "40000", "192.168.100.1", "eth17/1");
    EXPECT_EQ(Finish(), "Add In Nat flow\n\nDst Ip Addr: 10.0.0.1\nDst Port: 40000\nNew Dst Ip Addr: 192.168.100.1\n"
                        "Next Hop IfName: eth17/1\nDone.\n");
    InFlow("c", "10.0.0.2", "70000", "10.0.0.300", "a-very-long-if");
    Finish();
    OutFlow("d", "192.168.252.1", "-3");
    Finish();
    auto const added = [](std::string const& flow)
    { return Header + ("route=" + flow) + ", " + UserId + ", Persistent=true, TTL=0"; };
    // Ports travel as signed 16 bits: 40000 - 65536 = -25536 and 70000 - 65536 = 4464.
    EXPECT_THAT(Args("Natting", "AddFlow"),
                ElementsAre(added(In("10.0.0.1", "-25536", "192.168.100.1", "eth17/1")),
                            added(In("10.0.0.2", "4464", "", "a-very-long-if")), added(Out("192.168.252.1", "-3"))));
    // The listing shows 40000 again from -25536, but 4464 stays 4464 because the high bits were
    // lost on the way out.
    EXPECT_EQ(Listing(), Tables("",
                                "10.0.0.1          40000    192.168.100.1     eth17/1   \n"
                                "10.0.0.2          4464                       a-very-long-if  \n",
                                "192.168.252.1     -3              \n"));
}

TEST_F(TermdeckNatMenuTest, DeletesSendTheTypedFlowAndShortcutsRunTheSameEntries)
{
    InFlow("c", "10.0.0.1", "80", "192.168.100.1", "eth17/1");
    Finish();
    OutFlow("d", "192.168.252.1", "10");
    Finish();
    InFlow("e", "10.0.0.1", "80", "192.168.100.1", "eth17/1");
    EXPECT_THAT(Finish(), EndsWith("Next Hop IfName: eth17/1\nDone.\n"));
    // Deleting the in flow leaves only the out flow listed.
    EXPECT_EQ(Listing(), Tables("", "", "192.168.252.1     10              \n"));
    OutFlow("f", "192.168.252.1", "10");
    Finish();
    auto const deleted = [](std::string const& flow) { return Header + ("routeList=[" + flow) + "], " + UserId; };
    EXPECT_THAT(Args("Natting", "DeleteByFlow"), ElementsAre(deleted(In("10.0.0.1", "80", "192.168.100.1", "eth17/1")),
                                                             deleted(Out("192.168.252.1", "10"))));
    // g and h print only a heading and Done. Delete menu n runs the same delete-all-flows entry,
    // so DeleteAllFlows is journaled twice and DeleteAll once.
    Press("g");
    EXPECT_EQ(Finish(), "Del All flows\n\nDone.\n");
    Press("h");
    EXPECT_EQ(Finish(), "Del All Nat & flows\n\nDone.\n");
    console->send(Esc);
    Open("d", "Zarn UBO - Delete Menu");
    Press("n");
    EXPECT_EQ(Finish(), "Del All flows\n\nDone.\n");
    console->send(Esc);
    Open("s", "Zarn UBO - Show Menu");
    Press("n");
    EXPECT_EQ(Finish(), Tables("", "", ""));
    EXPECT_EQ(Args("Natting", "DeleteAllFlows").size(), 2u);
    EXPECT_EQ(Args("Natting", "DeleteAll").size(), 1u);
}

TEST_F(TermdeckNatMenuTest, FailuresAreReportedBeforeTheClosingLine)
{
    // The AddFlow fault is reported after the last prompt. The GetInfos fault replaces all three
    // tables with its message.
    standIn.Control().SetFault("Natting", "AddFlow", FaultSpec::Fault(6, "no route").Only(1));
    InFlow("c", "10.0.0.1", "80", "192.168.100.1", "eth17/1");
    EXPECT_THAT(Finish(), EndsWith("Next Hop IfName: eth17/1\nno route\nErrno: NotFound\nDone.\n"));
    standIn.Control().SetFault("Natting", "GetInfos", FaultSpec::Fault(6, "busy").Only(1));
    EXPECT_EQ(Listing(), "Show All Nat Config\n\nbusy\nErrno: NotFound\nDone.\n");
    EXPECT_THAT(Args("Natting", "DeleteByFlow"), IsEmpty());
}

} // namespace
