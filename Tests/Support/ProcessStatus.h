#pragma once

#include <sys/types.h>

#include <fstream>
#include <string>

namespace QorTest
{

// A size line of /proc/<pid>/status ("VmRSS:", "VmHWM:") in KiB; -1 when
// the process or the line is not there.
inline long StatusKiB(pid_t pid, std::string const& key)
{
    std::ifstream status("/proc/" + std::to_string(pid) + "/status");
    std::string word;
    while (status >> word)
    {
        if (word == key)
        {
            long kib = 0;
            status >> kib;
            return kib;
        }
        status.ignore(4096, '\n');
    }
    return -1;
}

} // namespace QorTest
