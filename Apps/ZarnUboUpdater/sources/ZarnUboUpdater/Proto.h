#pragma once

#include <string>

namespace ZarnUboUpdater
{

// One way of reaching the board. Both operations return 0 on success and 1
// on failure and never let an exception escape.
class Proto
{
public:
    Proto(const std::string& address, unsigned short port)
        : address(address),
          port(port)
    {
    }
    virtual ~Proto() = default;
    virtual int BoardUpdate(const std::string& path) = 0;
    virtual int Reboot() = 0;

    bool quiet = false;

protected:
    // Logs "(operation) failed: text" at severity 1 when the global logger is set.
    static void LogFailure(const char* operation, const char* text);

    const std::string address;
    const unsigned short port;
};

} // namespace ZarnUboUpdater
