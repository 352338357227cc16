#pragma once

#include <string>

// General Purpose entries; two of them are also items of the
// Configuration menu and of the show menu.
void gui_getversion();
void gui_getUniqueId();
void gui_ShowCurrentConfig();
void gui_DumpCurrentConfigToLog();
void gui_getUserFlags();
void gui_setUserFlags();
void gpMenu();

namespace termdeck
{
// The 36-character text form of the first 16 bytes of raw (zero-filled).
std::string UniqueIdText(std::string const& raw);
} // namespace termdeck
