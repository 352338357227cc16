#pragma once

#include <string>

namespace Qor::ZarnUboSwitch::Domain::Manager
{

// A fresh folder that only this process can use (mode 0700, from mkdtemp),
// removed with everything in it at the end of its scope unless kept.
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
    // The folder outlives its scope, so that a program handed an installed file
    // can still read it after the update returned; the next update removes it.
    void Keep();

    // The time one update runs, nested ones included; the outermost update
    // first removes the folders that the previous update kept.
    class UpdateRun
    {
    public:
        UpdateRun();
        ~UpdateRun();
        UpdateRun(UpdateRun const&) = delete;
        UpdateRun& operator=(UpdateRun const&) = delete;
    };

private:
    std::string m_path;
    int m_error = 0;
    bool m_kept = false;
};

} // namespace Qor::ZarnUboSwitch::Domain::Manager
