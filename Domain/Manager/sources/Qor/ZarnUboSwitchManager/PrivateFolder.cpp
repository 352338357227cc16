/*
 * Creates private folders with mkdtemp and removes each, with its contents, when its owner is
 * destroyed unless it was kept. Kept folders go into one process-wide list guarded by a mutex. An
 * UpdateRun marks one update; the outermost run removes the listed folders, while nested runs only
 * raise and lower a depth count, so folders kept during an update survive until the next outermost
 * run starts.
 */
#include "Qor/ZarnUboSwitchManager/PrivateFolder.h"

#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <mutex>
#include <vector>

namespace Qor::ZarnUboSwitch::Domain::Manager
{

namespace
{

// The folders kept by the last update, and how deep updates are nested now.
struct KeptFolders
{
    std::mutex mutex;
    std::vector<std::string> paths;
    int runs = 0;
};

KeptFolders& Kept()
{
    static KeptFolders kept;
    return kept;
}

void Remove(std::string const& path)
{
    std::error_code ignored;
    // Errors are ignored: a folder already gone or not removable is left as it is.
    std::filesystem::remove_all(path, ignored);
}

} // namespace

PrivateFolder::PrivateFolder(std::string const& parent, std::string const& prefix)
{
    // A missing slash is added: parent /tmp and prefix upd give /tmp/upd.XXXXXX, whose six X
    // mkdtemp replaces.
    std::string pattern = parent + (parent.empty() || parent.back() != '/' ? "/" : "") + prefix + ".XXXXXX";
    std::vector<char> buffer(pattern.begin(), pattern.end());
    // mkdtemp edits the text in place, so it needs a writable, NUL-terminated copy.
    buffer.push_back('\0');
    if (::mkdtemp(buffer.data()) == nullptr)
    {
        m_error = errno;
        return;
    }
    m_path = buffer.data();
}

PrivateFolder::~PrivateFolder()
{
    if (!m_path.empty() && !m_kept)
        Remove(m_path);
}

void PrivateFolder::Keep()
{
    if (m_path.empty() || m_kept)
        return;
    auto& kept = Kept();
    std::lock_guard<std::mutex> const lock(kept.mutex);
    kept.paths.push_back(m_path);
    m_kept = true;
}

PrivateFolder::UpdateRun::UpdateRun()
{
    auto& kept = Kept();
    std::lock_guard<std::mutex> const lock(kept.mutex);
    // Only a run that finds the count at 0 clears the list; nested ones return here.
    if (kept.runs++ > 0)
        return;
    for (auto const& path : kept.paths)
        Remove(path);
    kept.paths.clear();
}

PrivateFolder::UpdateRun::~UpdateRun()
{
    auto& kept = Kept();
    std::lock_guard<std::mutex> const lock(kept.mutex);
    --kept.runs;
}

} // namespace Qor::ZarnUboSwitch::Domain::Manager
