// Calls per second and p50/p99 latency of Ethernet.GetEthInfo through the
// manager, next to the design limit measured in the same run: one thread
// making a new connection per call directly to the stand-in backend, as the
// manager's single processor thread does. Manager clients each keep one
// connection and call in a loop.
//
//   manager-benchmark [SECONDS [CLIENTS]]
//   manager-benchmark --help

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <mutex>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "Qor/ThriftSupport/ResolvedAddress.h"
#include "Qor/ThriftSupport/ThriftFactory.h"
#include "QorSwitchApi/Ethernet.h"
#include "Support/ManagerWithBackend.h"
#include "Support/SwitchClients.h"

using namespace QorSystemTest;
using Clock = std::chrono::steady_clock;

namespace
{

struct Figures
{
    double callsPerSecond = 0;
    double p50Us = 0;
    double p99Us = 0;
    long failures = 0;
};

// The calls of one path over several slices.
struct Samples
{
    std::vector<double> latencies;
    double seconds = 0;
    long failures = 0;

    Figures Summary()
    {
        Figures figures;
        figures.failures = failures;
        if (latencies.empty() || seconds <= 0)
            return figures;
        std::sort(latencies.begin(), latencies.end());
        figures.callsPerSecond = static_cast<double>(latencies.size()) / seconds;
        figures.p50Us = latencies[latencies.size() / 2];
        figures.p99Us = latencies[std::min(latencies.size() - 1, latencies.size() * 99 / 100)];
        return figures;
    }
};

// One call on a new connection, built as the manager builds its backend
// connections (one kept address look-up for all of them).
void CallOnce(std::shared_ptr<Qor::ThriftSupport::ResolvedAddress> const& address, QorSwitchApi::Header_t const& header,
              std::vector<QorSwitchApi::EthInfo_t>& ports)
{
    using Qor::ThriftSupport::ThriftFactory;
    auto transport = ThriftFactory::MakeClientTransport(address, 5000, 30000);
    QorSwitchApi::EthernetClient client(
        ThriftFactory::MakeServiceProtocol(ThriftFactory::MakeProtocol(transport), "Ethernet"));
    transport->open();
    client.GetEthInfo(ports, header, {"eth1/1"});
    transport->close();
}

// freshConnections: a new connection for every call, as the manager makes
// towards the backend. Adds the slice's calls to `samples`.
void Measure(int port, int clients, std::chrono::milliseconds duration, bool freshConnections, Samples& samples)
{
    auto const address = std::make_shared<Qor::ThriftSupport::ResolvedAddress>("127.0.0.1", port);
    std::mutex mutex;
    std::vector<double> latencies;
    std::atomic<long> failures{0};
    std::atomic<bool> go{false};
    std::vector<std::thread> threads;
    Clock::time_point end;
    for (int k = 0; k < clients; ++k)
    {
        threads.emplace_back(
            [&]
            {
                std::vector<double> mine;
                mine.reserve(1 << 16);
                QorSwitchApi::Header_t const header;
                std::vector<QorSwitchApi::EthInfo_t> ports;
                try
                {
                    std::unique_ptr<ServiceConnection<QorSwitchApi::EthernetClient>> connection;
                    if (!freshConnections)
                        connection =
                            std::make_unique<ServiceConnection<QorSwitchApi::EthernetClient>>(port, "Ethernet");
                    while (!go)
                        std::this_thread::yield();
                    while (Clock::now() < end)
                    {
                        auto const started = Clock::now();
                        try
                        {
                            if (freshConnections)
                            {
                                CallOnce(address, header, ports);
                            }
                            else
                            {
                                (*connection)->GetEthInfo(ports, header, {"eth1/1"});
                            }
                            mine.push_back(std::chrono::duration<double, std::micro>(Clock::now() - started).count());
                        }
                        catch (...)
                        {
                            ++failures;
                            break;
                        }
                    }
                }
                catch (...)
                {
                    ++failures;
                }
                std::lock_guard<std::mutex> lock(mutex);
                latencies.insert(latencies.end(), mine.begin(), mine.end());
            });
    }
    auto const started = Clock::now();
    end = started + duration;
    go = true;
    for (auto& thread : threads)
        thread.join();
    samples.seconds += std::chrono::duration<double>(Clock::now() - started).count();
    samples.failures += failures;
    samples.latencies.insert(samples.latencies.end(), latencies.begin(), latencies.end());
}

constexpr int kSlices = 6;

void PrintUsage(std::FILE* out)
{
    std::fprintf(out,
                 "usage: manager-benchmark [SECONDS [CLIENTS]]\n"
                 "Calls per second and p50/p99 latency of Ethernet.GetEthInfo through a manager it starts\n"
                 "in front of a stand-in backend, with each number of concurrent clients in CLIENTS\n"
                 "(comma-separated, default 1,8,32), SECONDS per measurement (default 3). Next to each\n"
                 "it measures the design limit: one thread making a new connection per call directly to\n"
                 "the stand-in; the two alternate in %d slices so that a change of the machine's load\n"
                 "touches both. ratio = manager calls/s / limit calls/s.\n",
                 kSlices);
}

// "1,8,32" -> {1, 8, 32}; empty on a malformed list.
std::vector<int> ParseClients(std::string const& text)
{
    std::vector<int> clients;
    std::stringstream stream(text);
    std::string item;
    while (std::getline(stream, item, ','))
    {
        char* end = nullptr;
        long const value = std::strtol(item.c_str(), &end, 10);
        if (item.empty() || *end != '\0' || value < 1 || value > 256)
            return {};
        clients.push_back(static_cast<int>(value));
    }
    return clients;
}

} // namespace

int main(int argc, char** argv)
{
    double seconds = 3.0;
    std::vector<int> clientCounts{1, 8, 32};
    if (argc > 1)
    {
        std::string const argument = argv[1];
        if (argument == "--help" || argument == "-h")
        {
            PrintUsage(stdout);
            return 0;
        }
        char* end = nullptr;
        seconds = std::strtod(argument.c_str(), &end);
        if (argc > 3 || argument.empty() || *end != '\0' || !(seconds > 0) || seconds > 3600)
        {
            PrintUsage(stderr);
            return 2;
        }
        if (argc > 2)
        {
            clientCounts = ParseClients(argv[2]);
            if (clientCounts.empty())
            {
                PrintUsage(stderr);
                return 2;
            }
        }
    }
    std::chrono::milliseconds const slice(static_cast<long>(1000 * seconds / kSlices) + 1);
    ManagerLaunch launch;
    launch.extraArguments = {"initial_thread_pool_size:5", "maximum_thread_pool_size:40"};
    ManagerWithBackend system(launch);
    // The manager traces every call on its standard output (a file here).
    std::printf("%-8s %10s %8s %8s %8s %6s  %10s %8s  %6s\n", "clients", "manager/s", "p50 us", "p99 us", "p99/p50",
                "fail", "limit/s", "p50 us", "ratio");
    for (int const clients : clientCounts)
    {
        Samples limitSamples;
        Samples managerSamples;
        for (int k = 0; k < kSlices; ++k)
        {
            Measure(system.backend->Port(), 1, slice, true, limitSamples);
            Measure(system.manager.Port(), clients, slice, false, managerSamples);
        }
        Figures const limit = limitSamples.Summary();
        Figures const manager = managerSamples.Summary();
        std::printf("%-8d %10.0f %8.0f %8.0f %8.2f %6ld  %10.0f %8.0f  %6.2f\n", clients, manager.callsPerSecond,
                    manager.p50Us, manager.p99Us, manager.p50Us > 0 ? manager.p99Us / manager.p50Us : 0.0,
                    manager.failures + limit.failures, limit.callsPerSecond, limit.p50Us,
                    limit.callsPerSecond > 0 ? manager.callsPerSecond / limit.callsPerSecond : 0.0);
        std::fflush(stdout);
    }
    std::printf(
        "limit: one thread, a new connection per call, directly to the stand-in (the manager's design limit)\n");
    return 0;
}
