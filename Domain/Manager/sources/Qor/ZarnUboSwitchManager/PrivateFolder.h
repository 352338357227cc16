#pragma once

#include <string>

namespace Qor::ZarnUboSwitch::Domain::Manager
{

// A fresh folder that only this process can use (mode 0700, from mkdtemp),
// removed with everything in it at the end of its scope.
class PrivateFolder
{
public:
    PrivateFolder(std::string const& parent, std::string const& prefix);
    ~PrivateFolder();
    PrivateFolder(PrivateFolder const&) = delete;
    PrivateFolder& operator=(PrivateFolder const&) = delete;

    bool Created() const { return !m_path.empty(); }
    // errno of a failed creation.
    int Error() const { return m_error; }
    std::string const& Path() const { return m_path; }

private:
    std::string m_path;
    int m_error = 0;
};

} // namespace Qor::ZarnUboSwitch::Domain::Manager
