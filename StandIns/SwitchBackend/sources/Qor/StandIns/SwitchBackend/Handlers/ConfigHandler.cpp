/*
 * Serves the Config service over the shared switch state, which holds the configuration entries
 * keyed by name, the name of the current one and its state. Each method enters the gate with its
 * arguments and locks the state. Names are then checked through RequireName, Existing and Vacant,
 * which refuse with InvalidArgument, NotFound or AlreadyInUse before anything changes.
 * MakeConfigService wraps a handler in the generated processor.
 */
#include "Config.h"
#include "Qor/StandIns/SwitchBackend/ServiceCatalog.h"

namespace Qor
{
namespace StandIns
{
namespace SwitchBackend
{

using namespace QorSwitchApi;

namespace
{

// Stored configurations are names only: nothing is read from or written to
// any file, whatever the name says.
class ConfigHandler : public ConfigIf, private HandlerBase
{
public:
    using HandlerBase::HandlerBase;

    void ListConfigFile(std::vector<ConfigFile_t>& _return, Header_t const& header, ConfigType_t::type type) override
    {
        QOR_STANDIN_ENTER(header, type);
        auto state = LockState();
        for (auto const& entry : state->configFiles)
        {
            // All lists every entry; any other type lists only the entries stored with that type.
            if (type == ConfigType_t::All || entry.second.Type == type)
            {
                _return.push_back(entry.second);
            }
        }
    }

    void GetCurrentConfig(ConfigFile_t& _return, Header_t const& header) override
    {
        QOR_STANDIN_ENTER(header);
        auto state = LockState();
        // Relies on currentConfig naming a stored entry, since at throws std::out_of_range
        // otherwise. Delete and Rename keep this true for the entries they touch.
        _return = state->configFiles.at(state->currentConfig);
        // Reports the live state of the current configuration, not the one stored in the entry.
        _return.__set_State(state->currentConfigState);
    }

    void Reset(Header_t const& header) override
    {
        QOR_STANDIN_ENTER(header);
        LockState()->currentConfigState = ConfigState_t::clean;
    }

    void LoadConfig(Header_t const& header, ConfigFile_t const& file) override
    {
        QOR_STANDIN_ENTER(header, file);
        auto state = LockState();
        // Existing refuses before anything is assigned, so a failed load leaves the current
        // configuration as it was.
        Existing(*state, file);
        state->currentConfig = file.Name;
        state->currentConfigState = ConfigState_t::clean;
    }

    void LoadFactoryDefault(Header_t const& header) override
    {
        QOR_STANDIN_ENTER(header);
        auto state = LockState();
        state->currentConfig = "factory-default";
        state->currentConfigState = ConfigState_t::clean;
    }

    void SaveRunningConfig2StartUpConfig(Header_t const& header) override
    {
        QOR_STANDIN_ENTER(header);
        LockState()->currentConfigState = ConfigState_t::clean;
    }

    void BackupRunningConfig(Header_t const& header, ConfigFile_t const& file) override
    {
        QOR_STANDIN_ENTER(header, file);
        RequireName(file);
        auto state = LockState();
        ConfigFile_t stored = file;
        if (!stored.__isset.Type)
        {
            // A backup whose type the client left unset is stored as Release.
            stored.__set_Type(ConfigType_t::Release);
        }
        // Records which configuration the backup was taken from; at needs the current name to be
        // stored.
        stored.__set_BaseName(state->currentConfig);
        stored.__set_BaseType(state->configFiles.at(state->currentConfig).Type);
        // Overwrites an entry of the same name, unlike Copy and Rename, which refuse with
        // AlreadyInUse.
        state->configFiles[file.Name] = stored;
    }

    void Delete(Header_t const& header, ConfigFile_t const& file) override
    {
        QOR_STANDIN_ENTER(header, file);
        auto state = LockState();
        Existing(*state, file);
        // The current configuration cannot be deleted, which keeps currentConfig a stored key.
        if (file.Name == state->currentConfig)
        {
            Refuse(ErrorCode_t::AlreadyInUse, "configuration '" + file.Name + "' is in use");
        }
        state->configFiles.erase(file.Name);
    }

    void Rename(Header_t const& header, ConfigFile_t const& src, ConfigFile_t const& dst) override
    {
        QOR_STANDIN_ENTER(header, src, dst);
        auto state = LockState();
        // Copies the entry before the erase below, because Existing returns a reference into the
        // map.
        ConfigFile_t moved = Existing(*state, src);
        // Renaming to the same name is refused: for Rename("a", "a"), "a" exists, so Vacant
        // answers AlreadyInUse.
        Vacant(*state, dst);
        moved.__set_Name(dst.Name);
        state->configFiles.erase(src.Name);
        state->configFiles[dst.Name] = moved;
        if (state->currentConfig == src.Name)
        {
            state->currentConfig = dst.Name;
        }
    }

    void Copy(Header_t const& header, ConfigFile_t const& src, ConfigFile_t const& dst) override
    {
        QOR_STANDIN_ENTER(header, src, dst);
        auto state = LockState();
        ConfigFile_t copied = Existing(*state, src);
        Vacant(*state, dst);
        copied.__set_Name(dst.Name);
        state->configFiles[dst.Name] = copied;
    }

    void SetConfigComment(Header_t const& header, ConfigFile_t const& file) override
    {
        QOR_STANDIN_ENTER(header, file);
        auto state = LockState();
        Existing(*state, file);
        // Only the comment is taken from file; its other fields are ignored.
        state->configFiles[file.Name].__set_Comment(file.Comment);
    }

    void GetConfigComment(std::string& _return, Header_t const& header, ConfigFile_t const& file) override
    {
        QOR_STANDIN_ENTER(header, file);
        auto state = LockState();
        _return = Existing(*state, file).Comment;
    }

private:
    static void RequireName(ConfigFile_t const& file)
    {
        if (file.Name.empty())
        {
            Refuse(ErrorCode_t::InvalidArgument, "configuration name is empty");
        }
    }

    // The returned reference points into the map and stays valid only while the lock is held and
    // the entry stays in place.
    static ConfigFile_t const& Existing(SwitchData const& data, ConfigFile_t const& file)
    {
        RequireName(file);
        auto const found = data.configFiles.find(file.Name);
        if (found == data.configFiles.end())
        {
            Refuse(ErrorCode_t::NotFound, "configuration '" + file.Name + "' does not exist");
        }
        return found->second;
    }

    static void Vacant(SwitchData const& data, ConfigFile_t const& file)
    {
        RequireName(file);
        if (data.configFiles.count(file.Name) != 0)
        {
            Refuse(ErrorCode_t::AlreadyInUse, "configuration '" + file.Name + "' already exists");
        }
    }
};

} // namespace

std::shared_ptr<apache::thrift::TProcessor> MakeConfigService(HandlerContext const& context)
{
    return std::make_shared<ConfigProcessor>(std::make_shared<ConfigHandler>(context));
}

} // namespace SwitchBackend
} // namespace StandIns
} // namespace Qor
