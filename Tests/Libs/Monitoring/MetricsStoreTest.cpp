/*
 * Checks the monitoring store and the cell type that holds each value. A new store is all defaults
 * with fixed row counts, and a cell's change time moves only when an unequal value is written. LAG
 * equality looks only at ports within the port count, and the spin lock works through
 * std::unique_lock. A reader polling the change time never copies a half-written record. Each
 * MonitoringValueThreadSafe is read and written through Value() and shows when it changed through
 * CreationTime() and ChangeTime().
 */
#include "Qor/Monitoring/MonitoringProcessor.h"
#include "Qor/ZarnUboSwitch/Domain/Monitoring/ZarnUboMonitoringValues_s.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <string>
#include <system_error>
#include <thread>

namespace
{

using namespace Qor::ZarnUboSwitch::Domain::Monitoring;
using namespace Qor::ZarnUboSwitch::Domain::Dto::Metrics;

TEST(MetricsStoreTest, StartsEmptyWithBothTimesAtConstruction)
{
    // This reads the processor's static store, so it holds only while no earlier test in the
    // process has written to it.
    auto& store = Qor::Monitoring::MonitoringProcessor::monitoringValues;
    EXPECT_EQ(0, store.nbEthernetInterfaces.Value());
    EXPECT_EQ(0, store.nbLAGInterfaces.Value());
    for (const auto& cell : store.ethernetInterfaceMetrics)
    {
        EXPECT_EQ(EthernetInterfaceMetric(), cell.Value());
        // A cell never written has equal creation and change times.
        EXPECT_EQ(cell.CreationTime(), cell.ChangeTime());
    }
    // Unset Mode, State and ClockMode default to -1, kept apart from a real 0.
    const EthernetMetric port;
    EXPECT_EQ(-1, port.Mode);
    EXPECT_EQ(-1, port.State);
    EXPECT_EQ(-1, store.currentConfigMetric.Value().State);
    EXPECT_EQ(-1, store.pTPMetrics[4].Value().ClockMode);
    // These are the row counts the converter tests overrun, for example 50 ethernet interfaces for
    // 48 rows.
    EXPECT_EQ(48u, store.ethernetInterfaceMetrics.size());
    EXPECT_EQ(24u, store.pRSInterfaceMetrics.size());
    EXPECT_EQ(60u, store.lLDPInfoMetrics.size());
    EXPECT_EQ(5u, store.pTPMetrics.size());
    EXPECT_EQ(3u, store.lAGInterfaceMetrics.size());
}

TEST(MetricsStoreTest, ChangeTimeMovesOnlyOnChangeAndStrictlyForward)
{
    MonitoringValueThreadSafe<PTPMetric> cell;
    PTPMetric record;
    cell.Value(record);
    EXPECT_EQ(cell.CreationTime(), cell.ChangeTime()) << "an equal value is no change";

    auto previous = cell.ChangeTime();
    for (int round = 0; round < 1000; ++round)
    {
        // Alternating Domain between 1 and 2 makes every write a change, and each is followed by
        // an equal write that must not move the time. Over 1000 rounds, consecutive changes must
        // never share a time stamp.
        record.Domain = static_cast<int8_t>(round % 2 == 0 ? 1 : 2);
        cell.Value(record);
        ASSERT_GT(cell.ChangeTime(), previous) << "round " << round;
        previous = cell.ChangeTime();
        cell.Value(record);
        ASSERT_EQ(previous, cell.ChangeTime());
    }
    EXPECT_EQ(record, cell.Value());
}

TEST(MetricsStoreTest, LagEqualityIgnoresPortsBeyondTheirCount)
{
    LAGInterfaceMetric stored;
    stored.InterfaceName = "lag1";
    stored.InterfaceNbEthernetPorts = 2;
    stored.InterfaceEthernetMetrics[0].Name = "eth1/1";
    stored.InterfaceEthernetMetrics[1].Name = "eth2/1";
    MonitoringValueThreadSafe<LAGInterfaceMetric> cell;
    cell.Value(stored);
    const auto changed = cell.ChangeTime();

    // Slots from index 2 up lie past the port count of 2, so changing them leaves the records
    // equal and the cell keeps its older value, with slot 2 still empty.
    LAGInterfaceMetric beyond = stored;
    beyond.InterfaceEthernetMetrics[2].Name = "eth3/1";
    beyond.InterfaceEthernetMetrics[5].RxSpeed = 99;
    EXPECT_EQ(stored, beyond);
    cell.Value(beyond);
    EXPECT_EQ(changed, cell.ChangeTime());
    EXPECT_EQ("", cell.Value().InterfaceEthernetMetrics[2].Name) << "the stored record stays";

    // A change within slots 0 and 1, or a different port count, makes the records unequal.
    LAGInterfaceMetric within = stored;
    within.InterfaceEthernetMetrics[1].TxSpeed = 7;
    EXPECT_NE(stored, within);
    LAGInterfaceMetric moreItems = beyond;
    moreItems.InterfaceNbEthernetPorts = 3;
    EXPECT_NE(stored, moreItems);
}

TEST(MetricsStoreTest, SpinLockWorksThroughUniqueLock)
{
    SpinLock lock;
    std::unique_lock<SpinLock> guard(lock);
    EXPECT_FALSE(lock.try_lock());
    guard.unlock();
    // The guard no longer owns the lock, so a second unlock throws std::system_error, and the
    // SpinLock stays unlocked for try_lock.
    EXPECT_THROW(guard.unlock(), std::system_error);
    EXPECT_TRUE(lock.try_lock());
    lock.unlock();
}

// One writer and one reader as in the daemon: every copy the reader takes is
// one whole record, and the read protocol sees the last change in the end.
// The writer starts once the reader holds its first change time and goes on
// until the reader has taken 50,000 copies, so the two always overlap. On a
// busy machine, where each copy may wait for a turn on the processor, it
// stops after a second once the reader has taken 100.
TEST(MetricsStoreTest, ReaderAlwaysSeesWholeRecordsWhileWriterChangesThem)
{
    MonitoringValueThreadSafe<PTPMetric> cell;
    // rounds is the least number of writes, wantedRefreshes is the reader's target and
    // leastRefreshes is its floor on a busy machine.
    constexpr int rounds = 20000;
    constexpr int wantedRefreshes = 50000;
    constexpr int leastRefreshes = 100;
    std::atomic<bool> readerStarted{false};
    std::atomic<int> refreshes{0};
    std::atomic<bool> done{false};
    // lastRound is a plain int that the main thread reads only after join, which orders the read
    // after the writer's last store.
    int lastRound = 0;
    std::thread writer(
        [&]
        {
            while (!readerStarted)
            {
                std::this_thread::yield();
            }
            const auto busyAfter = std::chrono::steady_clock::now() + std::chrono::seconds(1);
            for (int round = 1;; ++round)
            {
                PTPMetric record;
                // Each record ties its three fields to the round number, so a copy mixing two
                // writes shows PacketType differing from -ClockMode or from Interfaces.
                record.PacketType = round;
                record.ClockMode = -round;
                record.Interfaces = std::to_string(round);
                cell.Value(record);
                lastRound = round;
                // The stop conditions and the yield are checked only every 64 writes.
                if (round % 64 != 0)
                {
                    continue;
                }
                if (round >= rounds && (refreshes >= wantedRefreshes ||
                                        (refreshes >= leastRefreshes && std::chrono::steady_clock::now() > busyAfter)))
                {
                    break;
                }
                std::this_thread::yield(); // the reader's turn on a single core
            }
            done = true;
        });
    // The change time is taken before the writer is released, so the writer's first write always
    // shows as a change.
    auto seen = cell.ChangeTime();
    readerStarted = true;
    PTPMetric copy;
    std::string torn;
    unsigned unchanged = 0;
    // After done, the loop keeps going until the last change has been copied.
    while (torn.empty() && (!done || cell.ChangeTime() != seen))
    {
        const auto changed = cell.ChangeTime();
        if (changed == seen)
        {
            if (++unchanged % 256 == 0)
            {
                std::this_thread::yield(); // the writer's turn on a single core
            }
            continue;
        }
        copy = cell.Value();
        seen = changed;
        ++refreshes;
        if (copy.PacketType != -copy.ClockMode || std::to_string(copy.PacketType) != copy.Interfaces)
        {
            torn = "PacketType " + std::to_string(copy.PacketType) + ", ClockMode " +
                   std::to_string(copy.ClockMode) + ", Interfaces " + copy.Interfaces;
            // Raising refreshes to the target makes the writer stop at its next check once it has
            // passed rounds.
            refreshes = wantedRefreshes; // the writer ends after its rounds
        }
    }
    writer.join();
    ASSERT_EQ("", torn) << "the reader copied half a record";
    copy = cell.Value();
    // The final copy holds the writer's last round, so the last write is visible to the reader.
    EXPECT_EQ(lastRound, copy.PacketType);
    EXPECT_GE(lastRound, rounds);
    EXPECT_GE(refreshes, leastRefreshes);
}

} // namespace
