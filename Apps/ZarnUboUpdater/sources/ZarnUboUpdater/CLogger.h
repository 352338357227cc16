#pragma once

#include "QorHwLGPL/LoggerSink.h"

#include <string>

namespace ZarnUboUpdater
{

// Names a datagram socket that takes the syslog lines in place of the
// system's syslog (tests); unset, the messages go to syslog.
constexpr const char* SyslogSocketVariable = "ZARNUBO_UPDATER_SYSLOG_SOCKET";

// The updater's sink: each message to syslog under "ZarnUboUpdater" and to
// standard output.
class CLogger : public QorHwLGPL::CLoggerSink
{
public:
    CLogger();
    ~CLogger() override;
    int Message(unsigned severity, const char* text, unsigned length) override;
    int Message(unsigned severity, unsigned module, const char* text, unsigned length) override;

    static int Priority(unsigned severity);

private:
    void Syslog(unsigned severity, const std::string& text);

    std::string m_socketPath;
    int m_socket = -1;
};

} // namespace ZarnUboUpdater
