#pragma once

#include <string>

// The console's main menu and its two shortcut menus.
void mainMenu();
void showMenu();
void deleteMenu();

namespace termdeck
{
// "Zarn UBO - termdeck V1.3.0.250322 - Main Menu", from the version record.
std::string MainMenuTitle();
} // namespace termdeck
