/*
 * Builds and shows the main menu and its show and delete shortcut menus from the rows registered
 * in MenuRows, with the main title made from the version record.
 */
#include "Termdeck/MainMenus.h"

#include <cstdio>

#include "CMenu.h"
#include "Termdeck/MenuRows.h"
#include "Termdeck/Version.h"

namespace termdeck
{

std::string MainMenuTitle()
{
    std::string name;
    std::string date;
    int major = 0;
    int minor = 0;
    int patch = 0;
    GetVersion(&name, &major, &minor, &patch, &date);
    char title[128];
    std::snprintf(title, sizeof title, "Zarn UBO - %s V%d.%d.%d.%s - Main Menu", name.c_str(), major, minor, patch,
                  date.size() > 2 ? date.c_str() + 2 : "");
    return title;
}

namespace
{

void Run(MenuId id, std::string const& title)
{
    CMenu menu;
    menu.setTitle(title);
    BuildMenu(id, menu);
    menu.show();
}

} // namespace

} // namespace termdeck

void mainMenu()
{
    termdeck::Run(termdeck::MenuId::Main, termdeck::MainMenuTitle());
}

void showMenu()
{
    termdeck::Run(termdeck::MenuId::Show, termdeck::MenuTitle(termdeck::MenuId::Show));
}

void deleteMenu()
{
    termdeck::Run(termdeck::MenuId::Delete, termdeck::MenuTitle(termdeck::MenuId::Delete));
}

// The two shortcut menus are always there.
QOR_TERMDECK_MENU_ROW(Main, 's', showMenu);
QOR_TERMDECK_MENU_ROW(Main, 'd', deleteMenu);
