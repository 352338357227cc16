#pragma once

#include "KtxUtils/CmdSender.h"
#include "KtxUtils/Serializer.h"
#include "ZarnUboUpdater/Proto.h"

#include <memory>

namespace ZarnUboUpdater
{

// The service board's UDP commands: the file's path for a board at
// "127.0.0.1", the file itself in 1400-byte blocks for any other.
class HwProto : public Proto
{
public:
    static constexpr unsigned BlockSize = 1400;

    HwProto(const std::string& address, unsigned short port);
    int BoardUpdate(const std::string& path) override;
    int Reboot() override;

    // One Update command of the mode; throws on failure.
    void Update(unsigned char mode, const std::string& path);
    // The file as data blocks; throws on failure.
    void SendFile(const std::string& path);
    // The size lines; -1 when the file status cannot be read.
    int showFileInfo(int fd, unsigned blockSize);

private:
    template <typename Body>
    int Guarded(const char* operation, const char* done, Body body);
    // Sends the request; throws when a reply was still waiting before it.
    void SendRequest(const std::string& what);
    // Waits for late replies, sends the request and waits for its reply; a
    // late reply or a refusal throws.
    void Exchange(unsigned replySeconds, const std::string& what);

    ServiceBoardCommandFrame m_frame;
    std::unique_ptr<KtxUtils::CmdSender> m_sender;
    std::unique_ptr<KtxUtils::CSerializer> m_serializer;
};

} // namespace ZarnUboUpdater
