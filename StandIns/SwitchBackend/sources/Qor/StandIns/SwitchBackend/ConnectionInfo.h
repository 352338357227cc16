#pragma once

#include <cstdint>

namespace Qor
{
namespace StandIns
{
namespace SwitchBackend
{

// What the stand-in knows of one accepted connection; the server's event
// handler creates it and hands it to the processor as connection context.
struct ConnectionInfo
{
    std::int64_t id = 0;
    int socketFd = -1;   // the accepted socket, for hold-and-close faults
    bool framed = false; // replies travel in frames
};

} // namespace SwitchBackend
} // namespace StandIns
} // namespace Qor
