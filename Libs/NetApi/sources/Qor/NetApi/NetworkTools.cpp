/*
 * Reads and edits the network interfaces file, the host name file and the hosts file as one Augeas
 * tree, which NetworkAccessor opens under a root with only those three lenses loaded. A
 * NetworkTools either borrows the process-wide accessor or owns one for its own root, and the
 * wrappers turn a null handle into an empty or failed result. Interface lookups match iface
 * stanzas by name and host lookups match hosts entries by canonical name. Writers change only the
 * tree until Save().
 */
#include "Qor/NetApi/NetworkTools.h"

#include <arpa/inet.h>
#include <augeas.h>

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <mutex>
#include <sstream>

namespace Qor
{
namespace NetApi
{

namespace
{

// Matches every iface node in the interfaces file; the value of each node is its interface name.
constexpr char const STANZAS[] = "/files/etc/network/interfaces/iface[*]";
constexpr char const HOSTNAME_NODE[] = "/files/etc/hostname/hostname";
constexpr char const HOST_ENTRIES[] = "/files/etc/hosts/*";
// Paths of the entry that SetHostname adds when no hosts entry carries the current host name, with
// NEW_HOST_ADDRESS as its address.
constexpr char const NEW_HOST_IPADDR[] = "/files/etc/hosts/01/ipaddr";
constexpr char const NEW_HOST_CANONICAL[] = "/files/etc/hosts/01/canonical";
constexpr char const NEW_HOST_ADDRESS[] = "127.0.1.1";

// Augeas flags: no lens module is loaded automatically and no file is read
// before the transforms below are declared.
constexpr unsigned int INIT_FLAGS = AUG_NO_LOAD | AUG_NO_MODL_AUTOLOAD;

// Pairs a lens with the single file it should parse, as two settings under /augeas/load.
struct Transform
{
    char const* lensNode;
    char const* lens;
    char const* inclNode;
    char const* incl;
};

constexpr Transform const TRANSFORMS[] = {
    {"/augeas/load/Interfaces/lens", "Interfaces.lns", "/augeas/load/Interfaces/incl", "/etc/network/interfaces"},
    {"/augeas/load/Hostname/lens", "Hostname.lns", "/augeas/load/Hostname/incl", "/etc/hostname"},
    {"/augeas/load/Hosts/lens", "Hosts.lns", "/augeas/load/Hosts/incl", "/etc/hosts"},
};

// aug_match result, owned by the caller.
std::vector<std::string> Match(augeas* aug, std::string const& path)
{
    std::vector<std::string> result;
    if (aug == nullptr)
        return result;
    char** matches = nullptr;
    int const count = aug_match(aug, path.c_str(), &matches);
    // A negative count, which signals an Augeas error, skips the loop and yields an empty list;
    // each string is copied before its Augeas-allocated memory is freed.
    for (int i = 0; i < count; ++i)
    {
        result.emplace_back(matches[i]);
        std::free(matches[i]);
    }
    std::free(matches);
    return result;
}

// The value of the one node at the path; null when none, several or no value.
char const* GetOne(augeas* aug, std::string const& path)
{
    // The pointer refers into the tree, so callers must copy it before any Set or Remove that may
    // change that node.
    char const* value = nullptr;
    if (aug == nullptr || aug_get(aug, path.c_str(), &value) != 1)
        return nullptr;
    return value;
}

bool Set(augeas* aug, std::string const& path, std::string const& value)
{
    return aug != nullptr && aug_set(aug, path.c_str(), value.c_str()) == 0;
}

int Remove(augeas* aug, std::string const& path)
{
    // Returns the number of nodes removed, or -1 for a missing handle or an Augeas error.
    return aug == nullptr ? -1 : aug_rm(aug, path.c_str());
}

// Splits as successive reads of '.'-terminated fields from a stream do: a
// final '.' opens no field, two adjacent dots give an empty one.
std::vector<std::string> SplitFields(char const* text)
{
    // For example, "host.example" gives two fields, "host." gives one, and "a..b" gives "a", an
    // empty field and "b".
    std::vector<std::string> fields;
    std::istringstream stream(text);
    std::string field;
    while (std::getline(stream, field, '.'))
        fields.push_back(field);
    return fields;
}

bool IsLetter(char c)
{
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}
bool IsLetterOrDigit(char c)
{
    return IsLetter(c) || (c >= '0' && c <= '9');
}

// A letter first, a letter or digit last, letters, digits and hyphens
// between; 2 to 63 characters. One pass, no backtracking.
bool IsValidLabel(std::string const& label)
{
    if (label.size() < 2 || label.size() > 63)
        return false;
    if (!IsLetter(label.front()) || !IsLetterOrDigit(label.back()))
        return false;
    for (char c : label)
    {
        if (!IsLetterOrDigit(c) && c != '-')
            return false;
    }
    return true;
}

bool ParseIpv4(char const* text, in_addr& address)
{
    return text != nullptr && inet_pton(AF_INET, text, &address) == 1;
}

} // namespace

std::string NetworkTools::configPath;

NetworkTools::NetworkAccessor::NetworkAccessor(char const* root)
    : m_handle(aug_init(root != nullptr && *root != '\0' ? root : "/", nullptr, INIT_FLAGS))
{
    // On failure the handle stays null, and every helper above turns that into an empty or failed
    // result.
    if (m_handle == nullptr)
        return;
    for (auto const& transform : TRANSFORMS)
    {
        aug_set(m_handle, transform.lensNode, transform.lens);
        aug_set(m_handle, transform.inclNode, transform.incl);
    }
    aug_load(m_handle);
}

NetworkTools::NetworkAccessor::~NetworkAccessor()
{
    if (m_handle != nullptr)
        aug_close(m_handle);
}

NetworkTools::NetworkAccessor& NetworkTools::NetworkAccessor::GetInstance()
{
    // A function-local static, built once on the first call with configPath as it stands at that
    // moment, and closed at program exit.
    static NetworkAccessor networkAccessor(configPath.c_str());
    return networkAccessor;
}

// Borrows the process-wide accessor, which the destructor never deletes; the constructor taking a
// root owns an accessor of its own.
NetworkTools::NetworkTools()
    : m_accessor(&NetworkAccessor::GetInstance()),
      m_isSharedAccessor(true)
{
}

NetworkTools::NetworkTools(char const* root)
    : m_accessor(new NetworkAccessor(root)),
      m_isSharedAccessor(false)
{
}

NetworkTools::~NetworkTools()
{
    if (!m_isSharedAccessor)
        delete m_accessor;
}

void NetworkTools::SetConfigPath(char const* path)
{
    configPath = path != nullptr ? path : "";
}

augeas* NetworkTools::Handle() const
{
    return m_accessor->Handle();
}

bool NetworkTools::IsOpen() const
{
    return Handle() != nullptr;
}

char const* NetworkTools::GetHostname()
{
    return GetOne(Handle(), HOSTNAME_NODE);
}

// Keeps the last stanza with that name and, separately, the last one whose family also matches.
// For example, with eth0 inet, eth0 inet6 and eth0 inet, asking for family inet6 gives the second
// stanza, while inet or an unknown family gives the third.
std::string NetworkTools::FindStanza(char const* name, char const* family)
{
    std::string last;
    std::string lastOfFamily;
    if (name == nullptr)
        return last;
    for (auto const& stanza : Match(Handle(), STANZAS))
    {
        char const* value = GetOne(Handle(), stanza);
        if (value == nullptr || std::strcmp(value, name) != 0)
            continue;
        last = stanza;
        // Family nodes are read only when a family was asked for, so a null family always returns
        // the last stanza with that name.
        char const* stanzaFamily = family != nullptr ? GetOne(Handle(), stanza + "/family") : nullptr;
        if (stanzaFamily != nullptr && std::strcmp(stanzaFamily, family) == 0)
            lastOfFamily = stanza;
    }
    return lastOfFamily.empty() ? last : lastOfFamily;
}

NetworkInterface NetworkTools::GetInterface(char const* name)
{
    return GetInterface(name, nullptr);
}

NetworkInterface NetworkTools::GetInterface(char const* name, char const* family)
{
    std::string const stanza = FindStanza(name, family);
    // A null name or no matching stanza yields a default interface with every field empty.
    if (stanza.empty())
        return NetworkInterface{};
    return PopulateInterface(name, stanza.c_str());
}

std::vector<NetworkInterface> NetworkTools::GetInterfaces(char const* name)
{
    std::vector<NetworkInterface> result;
    if (name == nullptr)
        return result;
    // Returns every stanza of that name in file order, one interface for each.
    for (auto const& stanza : Match(Handle(), STANZAS))
    {
        char const* value = GetOne(Handle(), stanza);
        if (value != nullptr && std::strcmp(value, name) == 0)
            result.push_back(PopulateInterface(name, stanza.c_str()));
    }
    return result;
}

std::vector<NetworkInterface> NetworkTools::GetInterfaces()
{
    std::vector<NetworkInterface> result;
    for (auto const& stanza : Match(Handle(), STANZAS))
    {
        char const* value = GetOne(Handle(), stanza);
        if (value != nullptr)
            result.push_back(PopulateInterface(value, stanza.c_str()));
    }
    return result;
}

NetworkInterface NetworkTools::PopulateInterface(char const* name, char const* stanzaPath)
{
    NetworkInterface result;
    if (name != nullptr)
        result.name = name;
    if (stanzaPath == nullptr)
        return result;
    std::string const stanza(stanzaPath);
    // A node that is absent, or that matches more than once, leaves its field empty.
    auto read = [&](char const* node, std::string& field)
    {
        if (char const* value = GetOne(Handle(), stanza + node))
            field = value;
    };
    read("/address", result.address);
    read("/netmask", result.netmask);
    read("/gateway", result.gateway);
    read("/method", result.method);
    read("/family", result.family);
    read("/hostname", result.hostname);
    return result;
}

NetworkHost NetworkTools::GetHost(char const* canonical)
{
    NetworkHost result;
    if (canonical == nullptr)
        return result;
    // All entries are scanned and the last match wins; with no match, the result has an empty
    // canonical name.
    for (auto const& entry : Match(Handle(), HOST_ENTRIES))
    {
        char const* value = GetOne(Handle(), entry + "/canonical");
        if (value != nullptr && std::strcmp(value, canonical) == 0)
            result = PopulateHost(canonical, entry.c_str());
    }
    return result;
}

std::vector<NetworkHost> NetworkTools::GetHosts()
{
    std::vector<NetworkHost> result;
    for (auto const& entry : Match(Handle(), HOST_ENTRIES))
    {
        if (char const* value = GetOne(Handle(), entry + "/canonical"))
            result.push_back(PopulateHost(value, entry.c_str()));
    }
    return result;
}

NetworkHost NetworkTools::PopulateHost(char const* canonical, char const* entryPath)
{
    NetworkHost result;
    if (canonical != nullptr)
        result.canonical = canonical;
    if (entryPath == nullptr)
        return result;
    std::string const entry(entryPath);
    if (char const* value = GetOne(Handle(), entry + "/ipaddr"))
        result.ipaddr = value;
    // Only the first two aliases are read; any others are dropped.
    for (char const* alias : {"/alias[1]", "/alias[2]"})
    {
        if (char const* value = GetOne(Handle(), entry + alias))
            result.aliases.emplace_back(value);
    }
    return result;
}

bool NetworkTools::SetInterface(char const* name, NetworkInterface& settings)
{
    return SetInterface(name, nullptr, settings);
}

bool NetworkTools::SetInterface(char const* name, char const* family, NetworkInterface& settings)
{
    // No new stanza is ever made: a null or unknown name returns false and writes nothing.
    std::string const stanza = FindStanza(name, family);
    if (stanza.empty())
        return false;
    return WriteStanza(stanza, settings);
}

bool NetworkTools::WriteStanza(std::string const& stanza, NetworkInterface const& settings)
{
    augeas* aug = Handle();
    bool const isDhcp = settings.method == "dhcp";
    bool const methodAndFamily =
        Set(aug, stanza + "/method", settings.method) && Set(aug, stanza + "/family", settings.family);
    if (!methodAndFamily)
    {
        if (isDhcp)
        {
            for (char const* node : {"/address", "/netmask", "/gateway"})
                Remove(aug, stanza + node);
        }
        else
        {
            Remove(aug, stanza + "/hostname");
        }
        return false;
    }
    // A dhcp stanza keeps only its hostname, so its static address, netmask and gateway nodes are
    // removed first.
    if (isDhcp)
    {
        for (char const* node : {"/address", "/netmask", "/gateway"})
            Remove(aug, stanza + node);
        return Set(aug, stanza + "/hostname", settings.hostname);
    }
    // A static stanza needs an address and a netmask; && stops at the first Set that fails.
    bool result = Set(aug, stanza + "/address", settings.address) && Set(aug, stanza + "/netmask", settings.netmask);
    if (result)
    {
        // An empty gateway removes the node instead of writing an empty value.
        if (!settings.gateway.empty())
        {
            result = Set(aug, stanza + "/gateway", settings.gateway);
        }
        else
        {
            result = Remove(aug, stanza + "/gateway") == 1;
        }
    }
    // A hostname belongs only to dhcp stanzas, so any other method drops it whatever the address
    // result.
    Remove(aug, stanza + "/hostname");
    return result;
}

bool NetworkTools::SetHostname(char const* name)
{
    if (name == nullptr)
        return false;
    augeas* aug = Handle();
    bool entryFound = false;
    bool entrySet = false;
    // Every hosts entry whose canonical name equals the current host name is renamed, and then the
    // hostname file is set.
    if (char const* current = GetOne(aug, HOSTNAME_NODE))
    {
        std::string const currentName(current); // the tree may change below
        for (auto const& entry : Match(aug, HOST_ENTRIES))
        {
            char const* canonical = GetOne(aug, entry + "/canonical");
            if (canonical == nullptr || currentName != canonical)
                continue;
            entryFound = true;
            entrySet = Set(aug, entry + "/canonical", name);
        }
    }
    if (entryFound)
        return entrySet && Set(aug, HOSTNAME_NODE, name);
    // With no current name or no matching entry, a new hosts entry with the fixed local address is
    // added before the hostname file is set.
    if (!Set(aug, NEW_HOST_IPADDR, NEW_HOST_ADDRESS) || !Set(aug, NEW_HOST_CANONICAL, name))
        return false;
    return Set(aug, HOSTNAME_NODE, name);
}

bool NetworkTools::Save()
{
    // Until this succeeds, the files on disk keep their old text; aug_save returns 0 on success.
    return Handle() != nullptr && aug_save(Handle()) == 0;
}

bool NetworkTools::ValidateIpAddress(char const* text)
{
    in_addr address{};
    return ParseIpv4(text, address);
}

bool NetworkTools::ValidateNetMask(char const* text)
{
    in_addr address{};
    if (!ParseIpv4(text, address))
        return false;
    std::uint32_t const word = ntohl(address.s_addr);
    // The set bits must form one run from the most significant bit down.
    return word != 0 && ((0u - word) & ~word) == 0;
}

bool NetworkTools::ValidateHostname(char const* text)
{
    if (text == nullptr)
        return false;
    // The whole name must be 2 to 253 characters long before each dot-separated label is checked.
    std::size_t const length = std::strlen(text);
    if (length < 2 || length > 253)
        return false;
    for (auto const& label : SplitFields(text))
    {
        if (!IsValidLabel(label))
            return false;
    }
    return true;
}

std::string NetworkTools::CanonicalIpAddress(char const* text)
{
    in_addr address{};
    char buffer[INET_ADDRSTRLEN] = {};
    // inet_ntop rebuilds the output from the parsed bytes; INET_ADDRSTRLEN fits the longest form,
    // 255.255.255.255.
    if (!ParseIpv4(text, address) || inet_ntop(AF_INET, &address, buffer, sizeof buffer) == nullptr)
        return {};
    return buffer;
}

} // namespace NetApi
} // namespace Qor
