#pragma once

#include <string>
#include <vector>

#include "Qor/NetApi/NetworkHost.h"
#include "Qor/NetApi/NetworkInterface.h"

struct augeas;

namespace Qor
{
namespace NetApi
{

// Reads and edits the interfaces, host name and hosts files through Augeas.
// Nothing reaches the files before Save().
class NetworkTools
{
public:
    // Owns one Augeas handle over the three files below a root directory.
    class NetworkAccessor
    {
    public:
        explicit NetworkAccessor(char const* root);
        ~NetworkAccessor();
        NetworkAccessor(NetworkAccessor const&) = delete;
        NetworkAccessor& operator=(NetworkAccessor const&) = delete;

        // The process-wide accessor, opened on first use with configPath as root.
        static NetworkAccessor& GetInstance();

        augeas* Handle() const { return m_handle; }

    private:
        augeas* m_handle;
    };

    NetworkTools();
    explicit NetworkTools(char const* root);
    ~NetworkTools();
    NetworkTools(NetworkTools const&) = delete;
    NetworkTools& operator=(NetworkTools const&) = delete;

    // Root of the process-wide accessor; only effective before its first use.
    static void SetConfigPath(char const* path);

    // False when Augeas could not be initialised (every read is then empty).
    bool IsOpen() const;

    // Null when absent; the text belongs to the tree.
    char const* GetHostname();
    NetworkInterface GetInterface(char const* name);
    // The stanza of that name whose family matches; without one, the last stanza of that name.
    NetworkInterface GetInterface(char const* name, char const* family);
    std::vector<NetworkInterface> GetInterfaces(char const* name);
    std::vector<NetworkInterface> GetInterfaces();
    NetworkInterface PopulateInterface(char const* name, char const* stanzaPath);
    NetworkHost GetHost(char const* canonical);
    std::vector<NetworkHost> GetHosts();
    NetworkHost PopulateHost(char const* canonical, char const* entryPath);

    bool SetInterface(char const* name, NetworkInterface& settings);
    // Writes the stanza chosen as by GetInterface(name, family).
    bool SetInterface(char const* name, char const* family, NetworkInterface& settings);
    bool SetHostname(char const* name);
    bool Save();

    static bool ValidateIpAddress(char const* text);
    static bool ValidateNetMask(char const* text);
    static bool ValidateHostname(char const* text);
    // Dotted-quad form of a valid IPv4 address or mask; empty when invalid.
    static std::string CanonicalIpAddress(char const* text);

private:
    augeas* Handle() const;
    std::string FindStanza(char const* name, char const* family);
    bool WriteStanza(std::string const& stanza, NetworkInterface const& settings);

    static std::string configPath;

    NetworkAccessor* m_accessor;
    bool m_isSharedAccessor;
};

} // namespace NetApi
} // namespace Qor
