/*
 * Supplies the console's fixed version record, either through out-pointers, each written only when
 * not null, or as one prebuilt text.
 */
#include "Termdeck/Version.h"

namespace termdeck
{

void GetVersion(std::string* name, int* major, int* minor, int* patch, std::string* date)
{
    if (name != nullptr)
    {
        *name = "termdeck";
    }
    if (major != nullptr)
    {
        *major = 1;
    }
    if (minor != nullptr)
    {
        *minor = 3;
    }
    if (patch != nullptr)
    {
        *patch = 0;
    }
    if (date != nullptr)
    {
        *date = "0x250322";
    }
}

std::string GetVersionStr()
{
    return "termdeck 0x1.0x3.0x0 - (((0x250322)>>16) &0xFF)/(((0x250322)>>8) &0xFF)/(((0x250322)>>0) &0xFF)";
}

} // namespace termdeck
