#pragma once

#include <atomic>
#include <chrono>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include <thrift/protocol/TBinaryProtocol.h>

namespace QorTest
{

// What the peer does about one call.
struct PeerAnswer
{
    // Sent to the client in one write (or byte by byte, see pause); the
    // forwarded reply, changed or not, or bytes of the test's own.
    std::string bytes;
    // When above zero, the bytes go one at a time with this pause between them.
    std::chrono::milliseconds pause{0};
    // After the bytes, the connection is closed.
    bool close = false;
};

// The call as the peer saw it.
struct PeerCall
{
    int index = 0;      // 0 for the first call the peer has seen, counted over all connections
    int connection = 0; // 0 for the first connection
    std::string name;   // as sent, "Service:Method" when multiplexed
    std::string reply;  // the upstream server's reply, empty without upstream
};

// A Thrift peer on a loopback port between a client and a real server (the
// upstream), for the replies a broken or hostile server sends: every call is
// forwarded upstream, and a test's function decides what the client gets
// back. Without upstream, the function alone answers. Connections are served
// one after another, calls in order; destruction ends them all.
class TamperingPeer
{
public:
    using Script = std::function<PeerAnswer(PeerCall const&)>;

    // upstreamPort 0: no upstream.
    TamperingPeer(Script script, int upstreamPort = 0);
    ~TamperingPeer();
    TamperingPeer(TamperingPeer const&) = delete;
    TamperingPeer& operator=(TamperingPeer const&) = delete;

    int Port() const { return m_port; }
    std::string Address() const { return "127.0.0.1"; }
    int Calls() const { return m_calls; }

    // The bytes of one message written by `write` with the binary protocol.
    static std::string Message(std::function<void(apache::thrift::protocol::TBinaryProtocol&)> const& write);
    // A reply whose result struct is written by `result` (between the struct's begin and its stop field).
    static std::string Reply(std::string const& name,
                             std::function<void(apache::thrift::protocol::TBinaryProtocol&)> const& result);

private:
    void Serve();
    void ServeConnection(int client, int connection);

    Script m_script;
    int m_upstreamPort;
    int m_listener = -1;
    int m_port = 0;
    std::atomic<bool> m_stopping{false};
    std::atomic<int> m_calls{0};
    std::mutex m_mutex;
    std::vector<int> m_open; // descriptors to shut down on destruction
    std::thread m_thread;
};

} // namespace QorTest
