/*
 * Builds the Configuration menu, whose entries work on the device's configuration files through
 * ZarnIpConfig inside RunEntry. Most entries list the files that match the shared gConfigType
 * filter, number them, read a number with gui_readInt, and map it back to a record through Chosen
 * before sending the command. Numbering differs between entries: Load and Set Comment count from
 * 0, Delete, Rename and Copy count from 1, and Backup keeps 0 for a new file and lists the
 * existing ones from 1. Choose Config Type changes the filter for every later listing.
 */
#include <iostream>
#include <sstream>
#include <string>
#include <vector>

#include "CMenu.h"
#include "Gui.h"
#include "Menus/GeneralPurpose.h"
#include "Menus/MenuTable.h"
#include "Menus/SwitchApiReaders.h"
#include "QorSwitchApi/Cli/ZarnIpConfig.h"
#include "Termdeck/Entry.h"
#include "Termdeck/MenuRows.h"

using QorSwitchApi::ConfigFile_t;
using QorSwitchApi::ConfigType_t;
using QorSwitchApi::Cli::ZarnIpConfig;
using termdeck::EntryText;
using termdeck::RunEntry;

namespace
{

// The listing filter, shared by every listing of this menu.
ConfigType_t::type gConfigType = ConfigType_t::All;

using FileList = std::vector<ConfigFile_t>;

// The listing lines, numbered from first.
std::string FileLines(FileList const& files, int first)
{
    std::ostringstream text;
    int number = first;
    for (auto const& file : files)
    {
        // Each file takes one line, with its name and comment passed through gui_visible. Two
        // files with first 1 give lines numbered 1 and 2.
        text << std::dec << number++ << ". " << gui_visible(file.Name) << ' ' << termdeck::EnumName(file.Type) << ' '
             << gui_visible(file.Comment) << '\n';
    }
    return text.str();
}

FileList ListFiles(ZarnIpConfig& config)
{
    FileList files;
    // The filter is read at each call, so a type chosen in Choose Config Type applies to every
    // later listing.
    config.listConfigFiles(files, gConfigType);
    return files;
}

// The file listed under number, numbering from first; the empty record
// when the number was not accepted.
ConfigFile_t Chosen(FileList const& files, bool accepted, int number, int first)
{
    // With 3 files and first 1, number 3 gives index 2, the last file, while number 4 gives index
    // 3, which is out of range and yields the empty record.
    int const index = number - first;
    if (!accepted || index < 0 || index >= static_cast<int>(files.size()))
    {
        return ConfigFile_t();
    }
    return files[static_cast<size_t>(index)];
}

int Count(FileList const& files)
{
    // Returned as int, so for an empty list the 0-based range Count - 1 becomes 0 to -1 rather
    // than wrapping.
    return static_cast<int>(files.size());
}

EntryText Listing(char const* title)
{
    // Every listing entry shares the same empty second text and the same listConfigFiles command
    // line.
    return EntryText{title, "", "SendCmd listConfigFiles\n"};
}

// The new record of Rename and Copy: a name and, when chosen, a type.
ConfigFile_t ReadNewRecord()
{
    ConfigFile_t record;
    std::cout << "Enter New config info\n"
              << "Name: " << std::flush;
    // The name is taken as read; the type is set only when a type was chosen, otherwise
    // __isset.Type stays false.
    gui_readStr(record.Name);
    auto type = ConfigType_t::All;
    if (gui_readConfigType(type))
    {
        record.__set_Type(type);
    }
    return record;
}

template <typename Send>
bool RenameOrCopy(ZarnIpConfig& config, char const* progress, Send&& send)
{
    // The files are listed fresh for this entry, so the numbers shown match the list used by
    // Chosen.
    auto const files = ListFiles(config);
    std::cout << FileLines(files, 1) << std::flush;
    int choice = 0;
    bool const accepted = gui_readInt(choice, 1, Count(files));
    if (!accepted)
    {
        // A rejected number ends the entry without asking for a new record and without sending
        // anything.
        return false;
    }
    auto const source = Chosen(files, accepted, choice, 1);
    auto const target = ReadNewRecord();
    // The progress line is printed before the command is sent, so it shows even if the send fails.
    std::cout << progress << std::flush;
    send(source, target);
    return true;
}

} // namespace

void gui_resetConfig()
{
    // Reset and Write send their command straight away, without a listing or any choice.
    RunEntry<ZarnIpConfig>({"Reset Config\n\n", "", "SendCmd ResetConfig\n"},
                           [](ZarnIpConfig& config) { config.Reset(); });
}

void gui_saveConfig()
{
    RunEntry<ZarnIpConfig>({"Write Config\n\n", "", "SendCmd SaveRunningConfig2StartUpConfig\n"},
                           [](ZarnIpConfig& config) { config.SaveRunningConfig2StartUpConfig(); });
}

void gui_loadConfig()
{
    RunEntry<ZarnIpConfig>(Listing("Load Config file\n\n"),
                           [](ZarnIpConfig& config)
                           {
                               auto const files = ListFiles(config);
                               std::cout << "\nConfiguration files list\n"
                                         << FileLines(files, 0) << "\nWich config file would you load? " << std::flush;
                               int choice = 0;
                               // Files are numbered from 0 here. A rejected number prints "No file
                               // loaded", and nothing is sent.
                               if (!gui_readInt(choice, 0, Count(files) - 1))
                               {
                                   std::cout << "No file loaded\n";
                                   return;
                               }
                               std::cout << "SendCmd loadConfig\n" << std::flush;
                               config.loadConfig(Chosen(files, true, choice, 0));
                           });
}

void gui_backupConfig()
{
    RunEntry<ZarnIpConfig>(Listing("Backup Config\n\n"),
                           [](ZarnIpConfig& config)
                           {
                               auto const files = ListFiles(config);
                               std::cout << "0. New Config file\n" << FileLines(files, 1) << std::flush;
                               int choice = 0;
                               // Choice 0 asks for a new record, and 1 to n pick an existing file.
                               bool const accepted = gui_readInt(choice, 0, Count(files));
                               ConfigFile_t record;
                               if (accepted && choice == 0)
                               {
                                   std::cout << "Enter New backup config info\n"
                                             << "Name: " << std::flush;
                                   gui_readStr(record.Name);
                                   std::cout << "Comment: " << std::flush;
                                   std::string comment;
                                   if (gui_readStr(comment) && !comment.empty())
                                   {
                                       // An empty comment leaves __isset.Comment false, so no
                                       // comment is sent.
                                       record.__set_Comment(comment);
                                   }
                                   auto type = ConfigType_t::All;
                                   if (gui_readConfigType(type))
                                   {
                                       record.__set_Type(type);
                                   }
                               }
                               else
                               {
                                   // A rejected number also lands here, and Chosen then gives the
                                   // empty record, which is still passed to BackupRunningConfig.
                                   record = Chosen(files, accepted, choice, 1);
                               }
                               std::cout << "SendCmd BackupRunningConfig\n" << std::flush;
                               config.BackupRunningConfig(record);
                           });
}

void gui_DeleteConfig()
{
    RunEntry<ZarnIpConfig>(Listing("Delete Config\n\n"),
                           [](ZarnIpConfig& config)
                           {
                               auto const files = ListFiles(config);
                               std::cout << FileLines(files, 1) << std::flush;
                               int choice = 0;
                               bool const accepted = gui_readInt(choice, 1, Count(files));
                               std::cout << "SendCmd DeleteConfig\n" << std::flush;
                               // The delete is sent whether or not the number was accepted; a
                               // rejected number sends the empty record.
                               config.Delete(Chosen(files, accepted, choice, 1));
                           });
}

void gui_RenameConfig()
{
    RunEntry<ZarnIpConfig>(Listing("Rename Config\n\n"),
                           [](ZarnIpConfig& config)
                           {
                               // The lambda's result comes from RenameOrCopy, false when no file
                               // was chosen.
                               return RenameOrCopy(config, "SendCmd Rename Config\n",
                                                   [&](ConfigFile_t const& source, ConfigFile_t const& target)
                                                   { config.Rename(source, target); });
                           });
}

void gui_CopyConfig()
{
    RunEntry<ZarnIpConfig>(Listing("Copy Config\n\n"),
                           [](ZarnIpConfig& config)
                           {
                               return RenameOrCopy(config, "SendCmd Copy config\n",
                                                   [&](ConfigFile_t const& source, ConfigFile_t const& target)
                                                   { config.Copy(source, target); });
                           });
}

void gui_setConfigComment()
{
    RunEntry<ZarnIpConfig>(Listing("Set Config Comment\n\n"),
                           [](ZarnIpConfig& config)
                           {
                               auto const files = ListFiles(config);
                               std::cout << "\nConfiguration files list" << FileLines(files, 0)
                                         << "\nWich config comment would you modify? " << std::flush;
                               int choice = 0;
                               // Numbered from 0, like the Load entry.
                               bool const accepted = gui_readInt(choice, 0, Count(files) - 1);
                               auto record = Chosen(files, accepted, choice, 0);
                               std::cout << "\nNew comment: " << std::flush;
                               std::string comment;
                               // With no new comment typed, the record keeps the comment it had in
                               // the listing.
                               if (gui_readStr(comment) && !comment.empty())
                               {
                                   record.__set_Comment(comment);
                               }
                               std::cout << "SendCmd setConfigComment\n" << std::flush;
                               config.setConfigComment(record);
                           });
}

void gui_listConfigFiles()
{
    RunEntry<ZarnIpConfig>(Listing("List Config files\n\n"),
                           [](ZarnIpConfig& config) { std::cout << FileLines(ListFiles(config), 1); });
}

void gui_ChooseConfigType()
{
    gui_clear();
    std::cout << "Choose Contig Type to display\n\n";
    // The choice is written straight into the shared filter that every listing of this menu uses.
    gui_readConfigType(gConfigType);
    std::cout << "\nDone." << std::flush;
}

namespace termdeck
{

// The current configuration's line(s).
std::string CurrentConfigText(ConfigFile_t const& file)
{
    std::ostringstream text;
    text << "ConfigName: " << gui_visible(file.Name) << "   ";
    // Each optional part is printed only when its __isset flag is set; a file with only a name and
    // a type gives one line, "ConfigName: … Type: …".
    if (file.__isset.Type)
    {
        text << "Type: " << EnumName(file.Type) << "   ";
    }
    if (file.__isset.Comment)
    {
        text << " -- Comment: " << gui_visible(file.Comment);
    }
    if (file.__isset.BaseName)
    {
        text << "\nBasedConfig: " << gui_visible(file.BaseName) << "   ";
        // The base type is printed only when a base name is set, even if the base type is set on
        // its own.
        if (file.__isset.BaseType)
        {
            text << "Type: " << EnumName(file.BaseType) << '\n';
        }
    }
    return text.str();
}

} // namespace termdeck

void gui_getCurrentConfigName()
{
    // All three texts are empty, and only the done text is set, to "\nDone.".
    EntryText text{"", "", ""};
    text.done = "\nDone.";
    RunEntry<ZarnIpConfig>(text,
                           [](ZarnIpConfig& config)
                           {
                               ConfigFile_t file;
                               config.GetCurrentConfig(file);
                               std::cout << termdeck::CurrentConfigText(file);
                           });
}

void configMenu()
{
    // Letters a to m select the entries, and the two separators split the menu into file commands,
    // listing settings and current-config views.
    termdeck::ShowMenu("Zarn UBO - Configuration", " Esc ",
                       {{'a', "Reset Config", gui_resetConfig},
                        {'b', "Write Config", gui_saveConfig},
                        {'c', "Load Config", gui_loadConfig},
                        {'d', "Backup Config", gui_backupConfig},
                        {'e', "Delete Config", gui_DeleteConfig},
                        {'f', "Rename Config", gui_RenameConfig},
                        {'g', "Copy Config", gui_CopyConfig},
                        {'h', "Set Config Comment", gui_setConfigComment},
                        termdeck::MenuSeparator,
                        {'i', "List Config files", gui_listConfigFiles},
                        {'j', "Choose Config Type", gui_ChooseConfigType},
                        termdeck::MenuSeparator,
                        {'k', "Get Current Config Name", gui_getCurrentConfigName},
                        {'l', "Show Current Config", gui_ShowCurrentConfig},
                        {'m', "Dump Current Config To Log", gui_DumpCurrentConfigToLog}});
}

QOR_TERMDECK_MENU_ROW(Main, 'c', configMenu);
