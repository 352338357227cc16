#pragma once

#include <cstdint>

// Request datagram: the 4-byte header, then up to 2044 payload bytes.
struct ServiceBoardCommandHeader
{
    uint8_t group;
    uint8_t command;
    uint8_t flag;
    uint8_t reserved;
};

// Reply datagram: this status byte (0 = ACK), then up to 2047 payload bytes.
enum ServiceBoardResponseStatus : uint8_t
{
    ACK = 0
};

// Group in the high byte, code within the group in the low byte.
enum class ServiceBoardCommand : uint16_t
{
    GetVersion = 0x0001,
    SerialPort = 0x0006,
    Reboot = 0x000B,
    Update = 0x000F,
    GetModulesVersion = 0x0012,
    GetTar = 0x0013,
    SetDateTime = 0x0015,
    EnableTask = 0x0017,
    SetLoggerLevel = 0x0019,
    GetTemperatures = 0x8001,
    GetVoltages = 0x8002,
    SetFans = 0x8003,
    GetFans = 0x8004,
    GetCounters = 0x8006,
};

struct ServiceBoardCommandFrame
{
    static constexpr unsigned DatagramSize = 2048;
    static constexpr unsigned RequestPayloadSize = DatagramSize - sizeof(ServiceBoardCommandHeader);
    static constexpr unsigned ResponsePayloadSize = DatagramSize - 1;

    uint32_t length;
    ServiceBoardCommandHeader* header;
    uint8_t* status;
    uint8_t* requestPayload;
    uint8_t* responsePayload;
    uint8_t request[DatagramSize];
    uint8_t response[DatagramSize];
};

namespace KtxUtils
{
// Reply waits per command, in seconds.
constexpr unsigned DefaultReplyTimeoutSeconds = 5;
constexpr unsigned GetTarReplyTimeoutSeconds = 50;
constexpr unsigned ApplyUpdateReplyTimeoutSeconds = 120;
constexpr uint16_t ServiceBoardPort = 1979;

// Zeroes both areas and sets the four views.
void initFrame(ServiceBoardCommandFrame& frame);
// Writes group, command and flag into the header (reserved stays 0).
void setCommand(ServiceBoardCommandFrame& frame, ServiceBoardCommand command, uint8_t flag = 0);

constexpr uint8_t commandGroup(ServiceBoardCommand command)
{
    return static_cast<uint8_t>(static_cast<uint16_t>(command) >> 8);
}

constexpr uint8_t commandCode(ServiceBoardCommand command)
{
    return static_cast<uint8_t>(static_cast<uint16_t>(command) & 0xFF);
}
} // namespace KtxUtils
