#pragma once

#include <string>

namespace termdeck
{

// The console's version record; null out-pointers are skipped.
void GetVersion(std::string* name, int* major, int* minor, int* patch, std::string* date);
std::string GetVersionStr();

} // namespace termdeck
