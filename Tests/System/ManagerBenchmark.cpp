// Calls per second and p50/p99 latency of Ethernet.GetEthInfo through the
// manager, next to the design limit measured in the same run: one thread
// making a new connection per call directly to the stand-in backend, as the
// manager's single processor thread does. Manager clients each keep one
// connection and call in a loop. With --logger, one manager per logging
// plug-in given, each at log level Info writing its log, measured in turns in
// the same run.
//
//   manager-benchmark [--logger LIBRARY]... [SECONDS [CLIENTS]]
//   manager-benchmark --help

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "Qor/ThriftSupport/ResolvedAddress.h"
#include "Qor/ThriftSupport/ThriftFactory.h"
#include "QorSwitchApi/Ethernet.h"
#include "Support/LoggerConfiguration.h"
#include "Support/ManagerWithBackend.h"
#include "Support/SwitchClients.h"
#include "Support/ToolOptions.h"

using namespace QorSystemTest;
using Clock = std::chrono::steady_clock;

namespace
{

// The printed numbers for one path; all stay zero except failures when no call succeeded.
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

    // Sorts latencies in place. p50 is at index size/2, and p99 at the smaller of size-1 and
    // size*99/100. With 1000 samples that is indices 500 and 990; with 50 samples the p99 index is
    // 49, the last one; with 1 sample both are index 0.
    Figures Summary()
    {
        Figures figures;
        figures.failures = failures;
        if (latencies.empty() || seconds <= 0)
            return figures;
        std::sort(latencies.begin(), latencies.end());
        // Only successful calls are counted, divided by the wall time summed over all slices.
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
    // Each call opens and closes its own transport, so connection setup is part of every measured
    // latency.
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
    // Looked up once and shared by every thread and every fresh connection in this slice.
    auto const address = std::make_shared<Qor::ThriftSupport::ResolvedAddress>("127.0.0.1", port);
    std::mutex mutex;
    std::vector<double> latencies;
    std::atomic<long> failures{0};
    std::atomic<bool> go{false};
    std::vector<std::thread> threads;
    // Written by the main thread before go is set; threads read it only after they see go true,
    // and the atomic store and load make the value visible to them.
    Clock::time_point end;
    for (int k = 0; k < clients; ++k)
    {
        threads.emplace_back(
            [&]
            {
                std::vector<double> mine;
                // Reserved up front so that growing the vector does not add to the timed loop.
                mine.reserve(1 << 16);
                QorSwitchApi::Header_t const header;
                std::vector<QorSwitchApi::EthInfo_t> ports;
                try
                {
                    // In kept-connection mode, each thread connects before the start signal, so
                    // setup is left out of the timing.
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
                            // Recorded in microseconds, and only for a call that succeeded.
                            mine.push_back(std::chrono::duration<double, std::micro>(Clock::now() - started).count());
                        }
                        catch (...)
                        {
                            // A failed call is counted once and ends this thread's loop for the
                            // slice, instead of failing again and again on a broken connection.
                            ++failures;
                            break;
                        }
                    }
                }
                catch (...)
                {
                    // Counts a failure to open the kept connection, which leaves the thread with
                    // no samples.
                    ++failures;
                }
                // Each thread merges its own samples under the mutex, once, after its loop.
                std::lock_guard<std::mutex> lock(mutex);
                latencies.insert(latencies.end(), mine.begin(), mine.end());
            });
    }
    // Timing starts only after every thread has been created. Because it also includes the join, a
    // slice's seconds can be slightly longer than duration.
    auto const started = Clock::now();
    end = started + duration;
    go = true;
    for (auto& thread : threads)
        thread.join();
    // Adds to the totals, so one Samples gathers all slices of a path.
    samples.seconds += std::chrono::duration<double>(Clock::now() - started).count();
    samples.failures += failures;
    samples.latencies.insert(samples.latencies.end(), latencies.begin(), latencies.end());
}

// The limit and the managers are measured in turns over this many slices, so a change in machine
// load affects them all alike.
constexpr int kSlices = 6;

void PrintUsage(std::FILE* out)
{
    std::fprintf(out,
                 "usage: manager-benchmark [--logger LIBRARY]... [SECONDS [CLIENTS]]\n"
                 "Calls per second and p50/p99 latency of Ethernet.GetEthInfo through a manager it starts\n"
                 "in front of a stand-in backend, with each number of concurrent clients in CLIENTS\n"
                 "(comma-separated, default 1,8,32), SECONDS per measurement (default 3). Next to each\n"
                 "it measures the design limit: one thread making a new connection per call directly to\n"
                 "the stand-in; they alternate in %d slices so that a change of the machine's load\n"
                 "touches all. ratio = manager calls/s / limit calls/s.\n"
                 "--logger LIBRARY: a manager at log level Info that logs through that logging plug-in\n"
                 "(libQor.Spd.Logger.so) into a file of its own; given more than once, one manager per\n"
                 "plug-in, each with its own stand-in, each row naming its plug-in by number.\n",
                 kSlices);
}

// One manager under measurement.
struct Subject
{
    // The empty string stands for a manager launched without a logger configuration.
    std::string library; // empty: no logger configuration
    // The folder that this subject's logger configuration writes its log file into.
    TemporaryFolder logs;
    std::unique_ptr<ManagerWithBackend> system;
    // Cleared before each client count and filled by that count's slices.
    Samples samples;
};

// "1,8,32" -> {1, 8, 32}.
std::vector<int> ParseClients(QorToolOptions::Tool const& tool, std::string const& text)
{
    std::vector<int> clients;
    for (std::size_t start = 0;;)
    {
        std::size_t const comma = text.find(',', start);
        // When no comma is left, comma is npos, so the substring runs to the end of the text. Each
        // count must be a whole number from 1 to 256.
        clients.push_back(static_cast<int>(tool.Whole("CLIENTS", text.substr(start, comma - start), 1, 256)));
        if (comma == std::string::npos)
            return clients;
        start = comma + 1;
    }
}

} // namespace

int main(int argc, char** argv)
{
    QorToolOptions::Tool const tool("manager-benchmark");
    double seconds = 3.0;
    std::vector<int> clientCounts{1, 8, 32};
    std::vector<std::string> libraries;
    std::vector<std::string> positional;
    for (int k = 1; k < argc; ++k)
    {
        std::string const argument = argv[k];
        if (argument == "--help" || argument == "-h")
        {
            PrintUsage(stdout);
            return 0;
        }
        if (argument == "--logger")
        {
            if (k + 1 >= argc)
                tool.Refuse("--logger needs a LIBRARY");
            // Takes the following argument as the plug-in library.
            libraries.push_back(tool.Plugin("--logger", argv[++k], "ILoggingLoaderFactoryMaker"));
        }
        else if (argument.size() > 1 && argument[0] == '-')
            tool.RefuseUnknown(argument);
        else
            positional.push_back(argument);
    }
    // Only SECONDS and CLIENTS are accepted as positional arguments.
    if (positional.size() > 2)
        tool.RefuseUnexpected(positional[2]);
    if (!positional.empty())
        seconds = tool.Positive("SECONDS", positional[0], 3600);
    if (positional.size() > 1)
        clientCounts = ParseClients(tool, positional[1]);
    tool.Program("QOR_MANAGER_PROGRAM", ManagerProcess::Program());
    // Each path gets one sixth of SECONDS per slice, plus 1 ms. With 3 s that is 500 + 1 = 501 ms;
    // the added 1 ms keeps very short runs from getting a zero-length slice.
    std::chrono::milliseconds const slice(static_cast<long>(1000 * seconds / kSlices) + 1);
    if (libraries.empty())
        libraries.emplace_back();
    std::vector<std::unique_ptr<Subject>> subjects;
    for (std::string const& library : libraries)
    {
        auto subject = std::make_unique<Subject>();
        subject->library = library;
        ManagerLaunch launch;
        // Both the plain and the logging managers get the same thread-pool arguments.
        launch.extraArguments = {"initial_thread_pool_size:5", "maximum_thread_pool_size:40"};
        if (!library.empty())
        {
            launch.extraArguments.push_back(LoggerConfiguration(subject->logs, library));
            launch.extraArguments.push_back("log_level:Info");
        }
        subject->system = std::make_unique<ManagerWithBackend>(launch);
        subjects.push_back(std::move(subject));
    }
    // Either every subject has a library or the single one has none, so the first subject decides
    // for all.
    bool const withLoggers = !subjects.front()->library.empty();
    // The manager traces every call on its standard output (a file here).
    std::printf("%-8s %10s %8s %8s %8s %6s  %10s %8s  %6s%s\n", "clients", "manager/s", "p50 us", "p99 us", "p99/p50",
                "fail", "limit/s", "p50 us", "ratio", withLoggers ? "  logger" : "");
    for (int const clients : clientCounts)
    {
        // Results are gathered separately for each client count.
        Samples limitSamples;
        for (auto& subject : subjects)
            subject->samples = Samples();
        for (int k = 0; k < kSlices; ++k)
        {
            // The limit uses one client and fresh connections against the first subject's backend,
            // directly and without the manager.
            Measure(subjects.front()->system->backend->Port(), 1, slice, true, limitSamples);
            // Every manager gets its slice right after the limit's, with clients kept connections.
            for (auto& subject : subjects)
                Measure(subject->system->manager.Port(), clients, slice, false, subject->samples);
        }
        Figures const limit = limitSamples.Summary();
        for (std::size_t n = 0; n < subjects.size(); ++n)
        {
            Figures const manager = subjects[n]->samples.Summary();
            // The fail column adds manager and limit failures together, and both ratios print 0
            // when their divisor is zero.
            std::printf("%-8d %10.0f %8.0f %8.0f %8.2f %6ld  %10.0f %8.0f  %6.2f", clients, manager.callsPerSecond,
                        manager.p50Us, manager.p99Us, manager.p50Us > 0 ? manager.p99Us / manager.p50Us : 0.0,
                        manager.failures + limit.failures, limit.callsPerSecond, limit.p50Us,
                        limit.callsPerSecond > 0 ? manager.callsPerSecond / limit.callsPerSecond : 0.0);
            // The row ends with the logger's number, which the legend after the table maps to its
            // library.
            if (withLoggers)
                std::printf("  %zu", n + 1);
            std::printf("\n");
        }
        // Flushed after each client count, so finished rows show while later counts run.
        std::fflush(stdout);
    }
    std::printf(
        "limit: one thread, a new connection per call, directly to the stand-in (the manager's design limit)\n");
    for (std::size_t n = 0; withLoggers && n < subjects.size(); ++n)
        std::printf("logger %zu: %s at log level Info\n", n + 1, subjects[n]->library.c_str());
    return 0;
}
