#pragma once

#include <functional>
#include <vector>

class CMenu;

namespace termdeck
{

enum class MenuId
{
    Main,
    Show,
    Delete
};

using MenuAction = std::function<void()>;

// One line of a main menu's layout: an item (key and text) or, with key 0,
// a separator.
struct MenuRow
{
    int key;
    char const* text;
};

// The full layout of each menu, in display order, with every item the
// console can offer. An item is shown only once its action is registered.
std::vector<MenuRow> const& MenuLayout(MenuId menu);
char const* MenuTitle(MenuId menu);

// Registers the action of one layout item; false (and nothing changes) for
// a key the layout lacks or one registered already.
bool RegisterMenuAction(MenuId menu, int key, MenuAction action);
// The registered action, or an empty one.
MenuAction RegisteredAction(MenuId menu, int key);

// Fills a menu: title, separator, the registered items in layout order (a
// separator between groups, none for an empty group), separator, quit item.
void BuildMenu(MenuId menu, CMenu& target);

} // namespace termdeck

#define QOR_TERMDECK_CONCAT_(a, b) a##b
#define QOR_TERMDECK_CONCAT(a, b) QOR_TERMDECK_CONCAT_(a, b)
// In a menu source: puts the action on the item of that key in a main menu, e.g.
// QOR_TERMDECK_MENU_ROW(Main, 'v', VlanMenu);
#define QOR_TERMDECK_MENU_ROW(menu, key, action)                                                                       \
    static bool const QOR_TERMDECK_CONCAT(qorTermdeckRow_, __LINE__) [[maybe_unused]] =                                \
        ::termdeck::RegisterMenuAction(::termdeck::MenuId::menu, key, action)
