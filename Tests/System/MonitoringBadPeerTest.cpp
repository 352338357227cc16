// The Thrift collector against a manager that answers badly, through a peer
// in front of the stand-in: a counter reply of many empty records and a
// trickling reply both fail the collection, which keeps the store as the last
// complete collection left it.

#include "Qor/Monitoring/ThriftMonitoringCollector.h"
#include "Qor/StandIns/SwitchBackend/Control/SwitchBackendStandIn.h"
#include "Qor/ZarnUboSwitchService/Client/ZarnUboSwitchMonitoringClientFactory.h"
#include "Support/ProcessStatus.h"
#include "Support/TamperingPeer.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <atomic>
#include <chrono>
#include <fstream>
#include <iostream>
#include <memory>
#include <string>

namespace
{

using namespace std::chrono_literals;
using Qor::Monitoring::ThriftMonitoringCollector;
using Qor::StandIns::SwitchBackend::SwitchBackendStandIn;
using Qor::ZarnUboSwitchService::Client::ZarnUboSwitchMonitoringClientFactory;
using QorTest::PeerAnswer;
using QorTest::PeerCall;
using QorTest::TamperingPeer;
using Store = Qor::ZarnUboSwitch::Domain::Monitoring::ZarnUboMonitoringValues_s;
namespace P = apache::thrift::protocol;

// Interfaces.GetCnt answered with `keys` interfaces of 65,536 empty counter
// records each: one byte a record on the wire, some hundred bytes in memory.
std::string EmptyCounterRecords(int keys)
{
    return TamperingPeer::Reply("GetCnt",
                                [keys](P::TBinaryProtocol& out)
                                {
                                    out.writeFieldBegin("", P::T_MAP, 0);
                                    out.writeMapBegin(P::T_STRING, P::T_LIST, static_cast<uint32_t>(keys));
                                    for (int key = 0; key < keys; ++key)
                                    {
                                        out.writeString("eth" + std::to_string(key + 1) + "/1");
                                        out.writeListBegin(P::T_STRUCT, 65536);
                                        for (int i = 0; i < 65536; ++i)
                                        {
                                            out.writeFieldStop();
                                        }
                                    }
                                });
}

class MonitoringBadPeerTest : public ::testing::Test
{
protected:
    // What the peer answers while m_misbehave is set; the real reply otherwise.
    void Answer(std::function<PeerAnswer(PeerCall const&)> answer) { m_bad = std::move(answer); }

    // A good collection, then marks in the store that only a later complete collection overwrites.
    void CollectAndMark()
    {
        m_collector->Collect(&m_store);
        ASSERT_GT(m_store.nbEthernetInterfaces.Value(), 0);
        m_store.nbEthernetInterfaces.Value(999);
        auto row = m_store.ethernetInterfaceMetrics[0].Value();
        row.InterfaceName = "marked";
        m_store.ethernetInterfaceMetrics[0].Value(row);
    }
    bool Marked() const
    {
        return m_store.nbEthernetInterfaces.Value() == 999 &&
               m_store.ethernetInterfaceMetrics[0].Value().InterfaceName == "marked";
    }

    SwitchBackendStandIn m_standIn;
    std::atomic<bool> m_misbehave{false};
    std::function<PeerAnswer(PeerCall const&)> m_bad;
    TamperingPeer m_peer{[this](PeerCall const& call) { return m_misbehave ? m_bad(call) : PeerAnswer{call.reply}; },
                         m_standIn.Port()};
    std::unique_ptr<ThriftMonitoringCollector> m_collector = std::make_unique<ThriftMonitoringCollector>(
        ZarnUboSwitchMonitoringClientFactory::CreateSimpleClientFactory(m_peer.Address(), m_peer.Port(), 2000, 5000));
    Store m_store;
};

// Nine interfaces of 65,536 records pass every per-container check but not the
// message's element budget.
TEST_F(MonitoringBadPeerTest, CounterReplyOverTheElementBudgetFailsAndTheStoreIsKept)
{
    std::string const counters = EmptyCounterRecords(9);
    Answer([&](PeerCall const& call) { return PeerAnswer{call.name == "Interfaces:GetCnt" ? counters : call.reply}; });
    CollectAndMark();
    long const before = QorTest::StatusKiB(::getpid(), "VmRSS:");
    m_misbehave = true;
    m_collector->Collect(&m_store);
    std::cout << "counter reply of " << counters.size() << " bytes: peak RSS "
              << (QorTest::StatusKiB(::getpid(), "VmHWM:") - before) / 1024 << " MB above the start" << std::endl;
    EXPECT_TRUE(Marked());

    m_misbehave = false;
    m_collector->Collect(&m_store);
    EXPECT_FALSE(Marked()) << "a good collection overwrites the marks";
}

// One byte a second: each within the receive time-out, the whole reply far beyond the message deadline.
TEST_F(MonitoringBadPeerTest, TricklingReplyEndsTheCollectionAtTheMessageDeadline)
{
    Answer([](PeerCall const& call) { return PeerAnswer{call.reply, 1000ms}; });
    CollectAndMark();
    m_misbehave = true;
    auto const started = std::chrono::steady_clock::now();
    m_collector->Collect(&m_store);
    auto const took = std::chrono::steady_clock::now() - started;
    EXPECT_GE(took, 9s);
    EXPECT_LT(took, 30s);
    EXPECT_TRUE(Marked());
}

} // namespace
