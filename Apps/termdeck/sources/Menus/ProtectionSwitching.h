#pragma once

#include <string>
#include <vector>

// Protection-switching entries; the Interfaces menu offers the first too.
void gui_ConfigurePrsIf();
void gui_GetPrsIfParam();
void gui_GetPrsStatus();
void gui_ForcePrsPath();
void gui_ResetPrsPath();
void gui_SetPrsIfParam();
void prsMenu();

namespace termdeck
{
// Reads words until "." into names, each after the "Interfaces : " prompt.
bool ReadNameList(std::vector<std::string>& names);
} // namespace termdeck
