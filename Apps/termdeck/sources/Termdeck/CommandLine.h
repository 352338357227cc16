#pragma once

#include <cstdint>
#include <string>

namespace termdeck
{

struct Settings
{
    std::string ip;
    uint16_t port;
};

// Scans "--ip <address>" and "--port <number>" over the given defaults. The
// value after an option is taken whatever it is; other arguments are skipped.
Settings ParseCommandLine(int argc, char const* const* argv, Settings settings);

// A port argument: decimal with leading blanks and a sign, up to the first
// non-digit (no digits: 0), reduced to its low 16 bits.
uint16_t PortValue(char const* text);

} // namespace termdeck
