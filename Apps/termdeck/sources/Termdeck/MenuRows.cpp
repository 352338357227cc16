/*
 * Keeps one registry of menu actions keyed by menu and key, and fixed layouts that say which items
 * each menu may show and in what order. Menu sources register their actions through
 * QOR_TERMDECK_MENU_ROW during static initialization. BuildMenu later walks a layout and adds only
 * the items that found an action. The registry sits in a function-local static, so it exists
 * before the first registration from any source file.
 */
#include "Termdeck/MenuRows.h"

#include <map>
#include <utility>

#include "CMenu.h"

namespace termdeck
{

namespace
{

constexpr int EscKey = 27;
constexpr MenuRow Separator{0, nullptr};

std::map<std::pair<MenuId, int>, MenuAction>& Actions()
{
    static std::map<std::pair<MenuId, int>, MenuAction> actions;
    return actions;
}

bool InLayout(MenuId menu, int key)
{
    for (auto const& row : MenuLayout(menu))
    {
        // Key 0 marks a separator, so it never counts as an item and cannot be registered.
        if (row.key != 0 && row.key == key)
        {
            return true;
        }
    }
    return false;
}

std::string Label(int key)
{
    return std::string(" ") + static_cast<char>(key) + " ";
}

} // namespace

std::vector<MenuRow> const& MenuLayout(MenuId menu)
{
    static std::vector<MenuRow> const main = {
        {'s', "Show Menu"},       {'d', "Delete Menu"},
        {'x', "Ktx Commands"},    Separator,
        {'v', "Vlan Menu"},       {'e', "Ethernet Menu"},
        {'i', "Interfaces Menu"}, {'r', "McRoutes Menu"},
        {'n', "Natting Menu"},    Separator,
        {'u', "Uplink (prs)"},    Separator,
        {'c', "Config Menu"},     {'p', "PTP Menu"},
        {'l', "LLDP Menu"},       Separator,
        {'g', "General Purpose"}, {'D', "Debug menu"},
    };
    static std::vector<MenuRow> const show = {
        {'*', "Get Version"},
        {'u', "Get Unique Id"},
        {'m', "Get Mac Addr"},
        {'h', "Show Hw Info"},
        {'s', "Show Cages Status"},
        {'c', "Show Counters"},
        Separator,
        {'v', "Show All Vlans"},
        {'e', "Show All Ethernets"},
        {'i', "Show All Interfaces"},
        {'r', "Show All McRoutes"},
        {'n', "Show All NatRoutes"},
        {'l', "Show current config"},
    };
    static std::vector<MenuRow> const erase = {
        {'i', "Delete All Interfaces"}, {'v', "Delete All Vlans"},       {'r', "Delete All McRoutes"},
        {'n', "Delete All NatRoutes"},  {'p', "Delete All PTP configs"},
    };
    switch (menu)
    {
    case MenuId::Main:
        return main;
    case MenuId::Show:
        return show;
    case MenuId::Delete:
        break;
    }
    return erase;
}

char const* MenuTitle(MenuId menu)
{
    switch (menu)
    {
    case MenuId::Main:
        return "Zarn UBO - Main Menu";
    case MenuId::Show:
        return "Zarn UBO - Show Menu";
    case MenuId::Delete:
        break;
    }
    return "Zarn UBO - Delete Menu";
}

bool RegisterMenuAction(MenuId menu, int key, MenuAction action)
{
    if (!action || !InLayout(menu, key))
    {
        return false;
    }
    // emplace does not replace: a second registration for the same menu and key returns false and
    // the first action stays.
    return Actions().emplace(std::make_pair(menu, key), std::move(action)).second;
}

MenuAction RegisteredAction(MenuId menu, int key)
{
    auto const found = Actions().find({menu, key});
    return found == Actions().end() ? MenuAction{} : found->second;
}

void BuildMenu(MenuId menu, CMenu& target)
{
    target.addSeparator();
    bool pendingSeparator = false;
    bool anyItem = false;
    for (auto const& row : MenuLayout(menu))
    {
        // A separator is only remembered, and only once an item has been added, so leading
        // separators vanish and a run of them yields one.
        if (row.key == 0)
        {
            pendingSeparator = anyItem;
            continue;
        }
        auto action = RegisteredAction(menu, row.key);
        if (!action)
        {
            continue;
        }
        // Example: on the main menu with only 'd' and 'v' registered, one separator goes between
        // them; separators after the last registered item are never written.
        if (pendingSeparator)
        {
            target.addSeparator();
            pendingSeparator = false;
        }
        target.addItem(row.key, Label(row.key).c_str(), row.text, std::move(action));
        anyItem = true;
    }
    target.addSeparator();
    target.addQuit(EscKey, " Esc ", menu == MenuId::Main ? "Quit" : "Go To Main Menu", nullptr);
}

} // namespace termdeck
