#include "Qor/ZarnUboSwitchManager/PrivateFolder.h"

#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <vector>

namespace Qor::ZarnUboSwitch::Domain::Manager
{

PrivateFolder::PrivateFolder(std::string const& parent, std::string const& prefix)
{
    std::string pattern = parent + (parent.empty() || parent.back() != '/' ? "/" : "") + prefix + ".XXXXXX";
    std::vector<char> buffer(pattern.begin(), pattern.end());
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
    if (m_path.empty())
        return;
    std::error_code ignored;
    std::filesystem::remove_all(m_path, ignored);
}

} // namespace Qor::ZarnUboSwitch::Domain::Manager
