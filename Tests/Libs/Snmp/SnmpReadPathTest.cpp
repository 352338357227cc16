/*
 * Drives the read path that copies a LAG record from the shared monitoring store into an SNMP
 * table's rows and into scalar contexts. update_user_context_from_monitoring copies only when the
 * store cell has changed since that context last looked, and returns whether it copied. With a
 * RequestKey it also refreshes a row at most once per PDU. A collector thread writing the same
 * cell at the same time must never leave a row mixing two records.
 */
#include "Qor/Snmp/Dataset/LAGInterfaceEthernetPortsTable.h"
#include "Qor/Snmp/Scalar/ScalarKinds.h"

#include <gtest/gtest.h>

#include <atomic>
#include <thread>

namespace
{

using namespace Qor::Snmp;
namespace Metrics = Qor::ZarnUboSwitch::Domain::Dto::Metrics;

const oid testOid[] = {1, 3, 6, 1, 4, 1, 8642, 3, 5, 1, 7, 3, 6};

// Gives each of the ports the same value in its first and last counter, so a torn copy shows as
// two different texts in one row.
Metrics::LAGInterfaceMetric Lag(int64_t counter, uint64_t ports = 2)
{
    Metrics::LAGInterfaceMetric lag;
    lag.InterfaceName = "lag2";
    lag.InterfaceStatus = 1;
    lag.InterfaceNbEthernetPorts = ports;
    for (uint64_t i = 0; i < ports; ++i)
    {
        lag.InterfaceEthernetMetrics[i].Name = "eth" + std::to_string(i + 1) + "/1";
        lag.InterfaceEthernetMetrics[i].Mode = 0;
        lag.InterfaceEthernetMetrics[i].NbOfGoodOctetsReceived = counter;
        lag.InterfaceEthernetMetrics[i].NbOfValidFrameSentHalfDupWithOutCollision = counter;
    }
    return lag;
}

// The fixture's table reads from MonitoringStore(), and Cell() is the lAGInterfaceMetrics entry
// the tests write to.
struct SnmpReadPathTest : ::testing::Test
{
    SnmpReadPathTest()
        : table("qorSwitchZarnUboLAG2InterfaceEthernetPortsTable", testOid, 1)
    {
        table.monitoringValues = &MonitoringStore();
    }
    qorSwitchZarnUboLAGInterfaceEthernetPortsTable_user_context_s table;
    auto& Cell() { return MonitoringStore().lAGInterfaceMetrics[1]; }
};

TEST_F(SnmpReadPathTest, ARowIsCopiedOnlyWhenItsCellChanged)
{
    EXPECT_TRUE(update_user_context_from_monitoring(table, 1, 0)); // first look always copies
    EXPECT_FALSE(update_user_context_from_monitoring(table, 1, 0));

    // After a new record, each of the six rows, including those past the two filled ports, copies
    // once and then reports no change.
    Cell().Value(Lag(5));
    for (std::size_t row = 0; row < 6; ++row)
    {
        EXPECT_TRUE(update_user_context_from_monitoring(table, 1, row)) << row;
        EXPECT_FALSE(update_user_context_from_monitoring(table, 1, row)) << row;
    }
    EXPECT_EQ(table.rows[1].value[2].Text(), "eth2/1");
    EXPECT_EQ(table.rows[1].value[6].Text(), "5");
    // Row 2 is past the port count and comes out blank: an empty name and state -1.
    EXPECT_EQ(table.rows[2].value[2].Text(), "");
    EXPECT_EQ(table.rows[2].value[5].number, -1);

    Cell().Value(Lag(5)); // same values: the stamp does not move
    EXPECT_FALSE(update_user_context_from_monitoring(table, 1, 0));
}

// Under the same RequestKey the row keeps its first copy even after the cell changes, so a row
// read twice in one PDU stays consistent. A new key picks up the change.
TEST_F(SnmpReadPathTest, OnePduRefreshesARowOnce)
{
    const RequestKey first{this, 1, 1};
    EXPECT_TRUE(update_user_context_from_monitoring(table, 0, first));
    Cell().Value(Lag(6));
    EXPECT_FALSE(update_user_context_from_monitoring(table, 0, first));
    EXPECT_EQ(table.rows[0].value[6].Text(), "0");
    EXPECT_TRUE(update_user_context_from_monitoring(table, 0, RequestKey{this, 2, 2}));
    EXPECT_EQ(table.rows[0].value[6].Text(), "6");
}

// Before any read the name scalar holds a single space and the status -1. A table refresh of the
// cell does not use up the scalars' change: each scalar still copies once on its own first look.
TEST_F(SnmpReadPathTest, ScalarsAndTablesOfOneLagRefreshOnTheirOwn)
{
    const oid nameOid[] = {1, 3, 6, 1, 4, 1, 8642, 3, 5, 1, 7, 3, 1};
    const oid statusOid[] = {1, 3, 6, 1, 4, 1, 8642, 3, 5, 1, 7, 3, 2};
    qorSwitchZarnUboLAGInterfaceName_user_context_s name("qorSwitchZarnUboLAG2InterfaceName", nameOid, "InterfaceName",
                                                         1);
    qorSwitchZarnUboLAGInterfaceStatus_user_context_s status("qorSwitchZarnUboLAG2InterfaceStatus", statusOid,
                                                             "InterfaceStatus", 1);
    name.monitoringValues = status.monitoringValues = &MonitoringStore();
    EXPECT_EQ(name.current.value.Text(), " ");
    EXPECT_EQ(status.current.value.number, -1);

    Cell().Value(Lag(7));
    EXPECT_TRUE(update_user_context_from_monitoring(table, 1, 0));
    EXPECT_TRUE(update_user_context_from_monitoring(name));
    EXPECT_FALSE(update_user_context_from_monitoring(name));
    EXPECT_EQ(name.current.value.Text(), "lag2");
    EXPECT_TRUE(update_user_context_from_monitoring(status));
    EXPECT_EQ(status.current.value.number, 1);
}

// The writer alternates between one and two ports and bumps both counters together. Each read
// under a fresh key must then see port 0's first and last counters equal.
TEST_F(SnmpReadPathTest, ARowIsNeverTornWhileTheCollectorWrites)
{
    std::atomic<bool> stop{false};
    std::thread writer(
        [&]
        {
            for (int64_t i = 1; !stop.load(); ++i)
            {
                Cell().Value(Lag(i, 1 + static_cast<uint64_t>(i % 2)));
            }
        });
    for (long pdu = 0; pdu < 20000; ++pdu)
    {
        update_user_context_from_monitoring(table, 1, 0, RequestKey{this, pdu, pdu});
        const auto& row = table.rows[0].value;
        // Both counters of the port come from one record.
        ASSERT_EQ(row[6].Text(), row[35].Text());
    }
    stop = true;
    writer.join();
}

} // namespace
