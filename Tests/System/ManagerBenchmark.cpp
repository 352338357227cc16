// Calls per second and p50/p99 latency of Ethernet.GetEthInfo with 1, 8 and
// 32 concurrent clients, through the manager to the stand-in backend and
// directly to the stand-in, in the same run. Each client keeps one
// connection and calls in a loop.
//
//   manager-benchmark [seconds per measurement, default 3]
//   manager-benchmark --help

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "QorSwitchApi/Ethernet.h"
#include "Support/ManagerWithBackend.h"
#include "Support/SwitchClients.h"

using namespace QorSystemTest;
using Clock = std::chrono::steady_clock;

namespace {

struct Figures {
    double callsPerSecond = 0;
    double p50Us = 0;
    double p99Us = 0;
    long failures = 0;
};

// freshConnections: a new connection for every call, as the manager makes
// towards the backend.
Figures Measure(int port, int clients, std::chrono::milliseconds duration, bool freshConnections = false)
{
    std::mutex mutex;
    std::vector<double> latencies;
    std::atomic<long> failures{0};
    std::atomic<bool> go{false};
    std::vector<std::thread> threads;
    Clock::time_point end;
    for (int k = 0; k < clients; ++k) {
        threads.emplace_back([&] {
            std::vector<double> mine;
            QorSwitchApi::Header_t const header;
            std::vector<QorSwitchApi::EthInfo_t> ports;
            try {
                std::unique_ptr<ServiceConnection<QorSwitchApi::EthernetClient>> connection;
                if (!freshConnections) connection = std::make_unique<ServiceConnection<QorSwitchApi::EthernetClient>>(port, "Ethernet");
                while (!go) std::this_thread::yield();
                while (Clock::now() < end) {
                    auto const started = Clock::now();
                    try {
                        if (freshConnections) {
                            ServiceConnection<QorSwitchApi::EthernetClient> once(port, "Ethernet");
                            once->GetEthInfo(ports, header, {"eth1/1"});
                        } else {
                            (*connection)->GetEthInfo(ports, header, {"eth1/1"});
                        }
                        mine.push_back(std::chrono::duration<double, std::micro>(Clock::now() - started).count());
                    } catch (...) {
                        ++failures;
                        break;
                    }
                }
            } catch (...) {
                ++failures;
            }
            std::lock_guard<std::mutex> lock(mutex);
            latencies.insert(latencies.end(), mine.begin(), mine.end());
        });
    }
    auto const started = Clock::now();
    end = started + duration;
    go = true;
    for (auto& thread : threads) thread.join();
    double const seconds = std::chrono::duration<double>(Clock::now() - started).count();

    Figures figures;
    figures.failures = failures;
    if (latencies.empty()) return figures;
    std::sort(latencies.begin(), latencies.end());
    figures.callsPerSecond = static_cast<double>(latencies.size()) / seconds;
    figures.p50Us = latencies[latencies.size() / 2];
    figures.p99Us = latencies[std::min(latencies.size() - 1, latencies.size() * 99 / 100)];
    return figures;
}

void PrintUsage(std::FILE* out)
{
    std::fprintf(out, "usage: manager-benchmark [SECONDS]\n"
                      "Calls per second and p50/p99 latency of Ethernet.GetEthInfo with 1, 8 and 32 clients,\n"
                      "through a manager it starts and directly to its stand-in backend; SECONDS per\n"
                      "measurement (default 3).\n");
}

} // namespace

int main(int argc, char** argv)
{
    double seconds = 3.0;
    if (argc > 1) {
        std::string const argument = argv[1];
        if (argument == "--help" || argument == "-h") {
            PrintUsage(stdout);
            return 0;
        }
        char* end = nullptr;
        seconds = std::strtod(argument.c_str(), &end);
        if (argc > 2 || argument.empty() || *end != '\0' || !(seconds > 0) || seconds > 3600) {
            PrintUsage(stderr);
            return 2;
        }
    }
    std::chrono::milliseconds const duration(static_cast<long>(1000 * seconds));
    ManagerLaunch launch;
    launch.extraArguments = {"initial_thread_pool_size:5", "maximum_thread_pool_size:40"};
    ManagerWithBackend system(launch);
    // The manager traces every call on its standard output (a file here).
    std::printf("%-8s %-8s %12s %12s %12s %9s\n", "clients", "path", "calls/s", "p50 us", "p99 us", "failures");
    for (int const clients : {1, 8, 32}) {
        Figures const manager = Measure(system.manager.Port(), clients, duration);
        Figures const direct = Measure(system.backend->Port(), clients, duration);
        Figures const fresh = Measure(system.backend->Port(), clients, duration, true);
        std::printf("%-8d %-8s %12.0f %12.0f %12.0f %9ld\n", clients, "manager", manager.callsPerSecond,
                    manager.p50Us, manager.p99Us, manager.failures);
        std::printf("%-8d %-8s %12.0f %12.0f %12.0f %9ld\n", clients, "direct", direct.callsPerSecond, direct.p50Us,
                    direct.p99Us, direct.failures);
        std::printf("%-8d %-8s %12.0f %12.0f %12.0f %9ld\n", clients, "direct*", fresh.callsPerSecond, fresh.p50Us,
                    fresh.p99Us, fresh.failures);
        if (manager.callsPerSecond > 0 && manager.p50Us > 0)
            std::printf("%-8d %-8s %12.2f %12.2f %12.2f\n", clients, "ratio", direct.callsPerSecond / manager.callsPerSecond,
                        manager.p50Us / direct.p50Us, manager.p99Us / direct.p99Us);
    }
    std::printf("direct*: a new connection per call, as the manager makes to the backend\n");
    std::printf("ratio: direct/manager throughput, manager/direct latency\n");
    return 0;
}
