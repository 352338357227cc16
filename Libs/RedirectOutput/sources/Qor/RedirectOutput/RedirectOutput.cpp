/*
 * Redirects a C stream such as stdout into a file and rotates that file. Redirect opens the file,
 * optionally writes a banner into it, then swaps it under the stream's descriptor with dup2. Split
 * renames the current file to the backup path and redirects into a fresh one. Size reads the file
 * size through the descriptor.
 */
#include "Qor/RedirectOutput/RedirectOutput.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "Qor/LogBanner/UtcTimeText.h"

namespace Qor
{
namespace RedirectOutput
{

RedirectOutput::RedirectOutput(char const* path, FILE* stream, BannerProviders providers)
    : m_path(path ? path : ""),
      m_backupPath(m_path + ".bak"),
      m_providers(std::move(providers))
{
    Redirect(m_path.c_str(), "a", stream);
    // Banners are switched on only after the first redirect, so every file that Split begins later
    // starts with the banner block.
    m_bannersEnabled = true;
}

RedirectOutput::RedirectOutput(char const* path, FILE* stream)
    : RedirectOutput(path, stream, {})
{
}

bool RedirectOutput::Redirect(char const* path, char const* mode, FILE* stream)
{
    std::time_t const now = std::time(nullptr);
    if (!path || !mode || !stream)
        return false;
    int flags = O_WRONLY | O_CREAT | O_CLOEXEC;
    if (std::strcmp(mode, "a") == 0)
        flags |= O_APPEND;
    else if (std::strcmp(mode, "w") == 0)
        flags |= O_TRUNC;
    else
        return false;

    int const target = ::fileno(stream);
    if (target < 0)
        return false;
    int const fd = ::open(path, flags, 0666);
    if (fd < 0)
        return false;
    // The banner goes in before the file takes over the stream, so the new
    // file begins with it whatever other threads print meanwhile.
    if (m_bannersEnabled)
    {
        std::string const dashes(35, '-');
        std::string const block = BannerBlock(dashes + " " + LogBanner::UtcTimeText(now) + " " + dashes + "\n");
        for (std::size_t done = 0; done < block.size();)
        {
            ssize_t const n = ::write(fd, block.data() + done, block.size() - done);
            if (n < 0 && errno == EINTR)
                continue;
            if (n <= 0)
                break;
            done += static_cast<std::size_t>(n);
        }
    }
    // Flushing first sends any text still buffered for the old file there, before the descriptor
    // is replaced.
    std::fflush(stream);
    bool const placed = ::dup2(fd, target) >= 0;
    ::close(fd);
    if (!placed)
        return false;
    // With no buffer every write reaches the file at once, so Size sees it straight away.
    std::setvbuf(stream, nullptr, _IONBF, 0);
    m_stream = stream;
    return true;
}

bool RedirectOutput::Split(long maximumSize)
{
    if (!m_stream)
        return false;
    // For example, with a maximum of 1000, a file of 1000 bytes is kept and one of 1001 bytes is
    // split.
    if (Size() <= maximumSize)
        return false;
    // Without the move the reopen would empty the current file: keep writing to it.
    if (std::rename(m_path.c_str(), m_backupPath.c_str()) != 0)
        return false;
    if (!Redirect(m_path.c_str(), "w", m_stream))
    {
        // The stream's descriptor still refers to the moved file, so renaming it back puts the
        // live output under its usual name again.
        std::rename(m_backupPath.c_str(), m_path.c_str());
        return false;
    }
    return true;
}

long RedirectOutput::Size() const
{
    if (!m_stream)
        return 0;
    int const fd = ::fileno(m_stream);
    struct stat status;
    if (fd < 0 || ::fstat(fd, &status) != 0)
        return 0;
    return static_cast<long>(status.st_size);
}

std::string RedirectOutput::BannerBlock(std::string const& banner) const
{
    // With providers, the block is a 96-dash line, one line per provider banner and another dash
    // line; the banner argument is used only when there are no providers.
    std::string const dashes(96, '-');
    std::string block = dashes + "\n";
    if (m_providers.empty())
        block += banner;
    for (auto const& provider : m_providers)
        block += provider->GetBanner() + "\n";
    return block + dashes + "\n";
}

void RedirectOutput::WriteBanner(std::string const& banner)
{
    if (!m_stream)
        return;
    // One write, so that other threads' text cannot land inside the block.
    std::string const block = BannerBlock(banner);
    std::fwrite(block.data(), 1, block.size(), m_stream);
}

} // namespace RedirectOutput
} // namespace Qor
