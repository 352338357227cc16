/*
 * Watches an option file through an inotify descriptor it is handed, and re-applies the parameters
 * whenever the file is closed after a write. Run applies the file once and starts a thread that
 * polls inotify together with an eventfd used only for stopping. The worker closes both
 * descriptors itself.
 */
#include "Qor/DynamicParameters/DynamicParametersWorker.h"

#include <cerrno>
#include <chrono>
#include <cstring>
#include <poll.h>
#include <sys/eventfd.h>
#include <sys/inotify.h>
#include <system_error>
#include <unistd.h>

#include "Qor/Logging/Loader/Loggers.h"
#include "qor/logging/LogMacros.h"

namespace Qor
{
namespace DynamicParameters
{

DynamicParametersWorker::DynamicParametersWorker(std::shared_ptr<DynamicParameters> parameters, int inotifyDescriptor,
                                                 int watchDescriptor, std::string fileName)
    : m_parameters(std::move(parameters)),
      m_inotifyDescriptor(inotifyDescriptor),
      m_watchDescriptor(watchDescriptor),
      m_fileName(std::move(fileName)),
      m_logger(Logging::Loader::Loggers::GetInstance()->GetLogger("DynamicParametersWorker"))
{
    m_stopDescriptor = ::eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK);
    if (m_stopDescriptor < 0)
    {
        // errno is saved before CloseDescriptors can change it. The descriptors handed in are
        // closed here because no destructor runs when the constructor throws.
        int const error = errno;
        CloseDescriptors();
        throw std::system_error(error, std::generic_category(), "eventfd");
    }
}

DynamicParametersWorker::~DynamicParametersWorker()
{
    StoppableWorker::Stop();
    // Writing 1 wakes a poll that waits with no timeout; the stop flag is set first, so the loop
    // also ends at its own check.
    std::uint64_t const one = 1;
    ssize_t const written = ::write(m_stopDescriptor, &one, sizeof one);
    (void)written;
    if (m_thread.joinable())
        m_thread.join();
    CloseDescriptors();
}

void DynamicParametersWorker::CloseDescriptors()
{
    if (m_inotifyDescriptor >= 0)
    {
        if (m_watchDescriptor >= 0)
            ::inotify_rm_watch(m_inotifyDescriptor, m_watchDescriptor);
        ::close(m_inotifyDescriptor);
        m_inotifyDescriptor = -1;
    }
    if (m_stopDescriptor >= 0)
    {
        ::close(m_stopDescriptor);
        m_stopDescriptor = -1;
    }
}

void DynamicParametersWorker::Run()
{
    if (m_started)
        return;
    m_started = true;
    // The file is applied once before watching starts, so the values in force match it even if it
    // never changes.
    m_parameters->Update();
    m_thread = std::thread(&DynamicParametersWorker::Loop, this);
}

void DynamicParametersWorker::Loop()
{
    alignas(inotify_event) char events[4096];
    while (!StopRequested())
    {
        pollfd descriptors[2] = {{m_stopDescriptor, POLLIN, 0}, {m_inotifyDescriptor, POLLIN, 0}};
        if (::poll(descriptors, 2, -1) < 0)
        {
            if (errno == EINTR)
                continue;
            QOR_LOG_ERROR(m_logger, "Waiting for option file events failed: " << std::strerror(errno));
            std::this_thread::sleep_for(std::chrono::milliseconds(100));
            continue;
        }
        if (descriptors[0].revents != 0)
            return;
        // Once the inotify descriptor errors, the thread returns and later file changes are not
        // applied.
        if ((descriptors[1].revents & (POLLERR | POLLNVAL)) != 0)
        {
            QOR_LOG_ERROR(m_logger, "Option file events cannot be read any more; watching ends");
            return;
        }
        if ((descriptors[1].revents & POLLIN) == 0)
            continue;
        ssize_t const length = ::read(m_inotifyDescriptor, events, sizeof events);
        if (length <= 0)
            continue;
        HandleEvents(events, static_cast<std::size_t>(length));
    }
}

void DynamicParametersWorker::HandleEvents(char const* events, std::size_t length)
{
    std::size_t offset = 0;
    while (offset + sizeof(inotify_event) <= length)
    {
        inotify_event header;
        std::memcpy(&header, events + offset, sizeof header);
        // Each record is a header plus len bytes of NUL-padded name: with a 16-byte header and len
        // 16, the next record starts 32 bytes on. A record cut off by the buffer end stops the
        // walk.
        std::size_t const next = offset + sizeof header + header.len;
        if (next > length)
            return;
        char const* name = events + offset + sizeof header;
        std::string const eventName(name, ::strnlen(name, header.len));
        offset = next;

        // Checked before the filter, since an overflow event carries no watch of its own and no
        // name.
        if ((header.mask & IN_Q_OVERFLOW) != 0)
        {
            // Events were dropped, ours may be among them: read the file again.
            m_parameters->Update();
            continue;
        }
        // Only a close after writing to this exact name in the watched directory counts, which is
        // the event the serializer's Write produces.
        if (header.wd != m_watchDescriptor || (header.mask & IN_CLOSE_WRITE) == 0 || eventName.empty() ||
            eventName != m_fileName)
        {
            continue;
        }
        QOR_LOG_INFO(m_logger, "New Dynamic Parameters values -> file: " << m_fileName << " Refresh parameters");
        m_parameters->Update();
    }
}

} // namespace DynamicParameters
} // namespace Qor
