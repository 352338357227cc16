/*
 * Sends each message either to syslog or, when the environment names a socket path, as a
 * syslog-format datagram to that path, and copies it to standard output. The choice is made once
 * in the constructor and fixed for the object's life.
 */
#include "ZarnUboUpdater/CLogger.h"

#include <sys/socket.h>
#include <sys/un.h>
#include <syslog.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace ZarnUboUpdater
{
namespace
{

// Put ahead of the text of messages that name a module.
const char aModuleStr[] = "";

} // namespace

CLogger::CLogger()
{
    if (const char* path = std::getenv(SyslogSocketVariable))
    {
        m_socketPath = path;
        // If the socket fails, the path stays set with m_socket at -1, so Syslog drops lines
        // instead of falling back to syslog.
        m_socket = ::socket(AF_UNIX, SOCK_DGRAM | SOCK_CLOEXEC, 0);
    }
    else
    {
        openlog("ZarnUboUpdater", LOG_CONS, LOG_USER);
    }
}

CLogger::~CLogger()
{
    // closelog runs only when the constructor used openlog.
    if (m_socket >= 0)
        ::close(m_socket);
    else if (m_socketPath.empty())
        closelog();
}

int CLogger::Priority(unsigned severity)
{
    static const int priorities[] = {LOG_ERR, LOG_ERR, LOG_WARNING, LOG_INFO, LOG_DEBUG, LOG_DEBUG};
    // Severities 0 to 5 map through the table and anything higher is debug.
    return severity < 6 ? priorities[severity] : LOG_DEBUG;
}

void CLogger::Syslog(unsigned severity, const std::string& text)
{
    if (m_socketPath.empty())
    {
        syslog(Priority(severity), "%s", text.c_str());
        return;
    }
    sockaddr_un peer{};
    peer.sun_family = AF_UNIX;
    if (m_socket < 0 || m_socketPath.size() >= sizeof peer.sun_path)
        return;
    std::memcpy(peer.sun_path, m_socketPath.c_str(), m_socketPath.size() + 1);
    // Severity 2 gives LOG_USER (8) plus LOG_WARNING (4), so the line starts "<12>ZarnUboUpdater:
    // ".
    const std::string line = "<" + std::to_string(LOG_USER | Priority(severity)) + ">ZarnUboUpdater: " + text;
    ::sendto(m_socket, line.data(), line.size(), MSG_DONTWAIT, reinterpret_cast<sockaddr*>(&peer), sizeof peer);
}

int CLogger::Message(unsigned severity, const char* text, unsigned length)
{
    const std::string message(text, length);
    Syslog(severity, message);
    std::fwrite(text, 1, length, stdout);
    std::fflush(stdout);
    return static_cast<int>(length);
}

int CLogger::Message(unsigned severity, unsigned, const char* text, unsigned length)
{
    const std::string message = aModuleStr + std::string(text, length);
    Syslog(severity, message);
    std::fwrite(message.data(), 1, message.size(), stdout);
    std::fflush(stdout);
    // The count returned is the caller's text length, not the prefixed message's.
    return static_cast<int>(length);
}

} // namespace ZarnUboUpdater
