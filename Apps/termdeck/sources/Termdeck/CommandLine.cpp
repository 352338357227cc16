/*
 * Turns the console's command-line arguments into connection settings, with PortValue converting
 * the port text.
 */
#include "Termdeck/CommandLine.h"

#include <cctype>
#include <cstring>

namespace termdeck
{

uint16_t PortValue(char const* text)
{
    while (std::isspace(static_cast<unsigned char>(*text)))
    {
        ++text;
    }
    bool negative = false;
    if (*text == '+' || *text == '-')
    {
        negative = *text == '-';
        ++text;
    }
    // Only the low 16 bits are kept, so digits beyond any range cannot overflow.
    uint32_t value = 0;
    for (; std::isdigit(static_cast<unsigned char>(*text)); ++text)
    {
        value = (value * 10 + static_cast<uint32_t>(*text - '0')) & 0xFFFFu;
    }
    // A leading minus negates modulo 65536: "-1" gives 65535, "70000" gives 4464 and "-0" gives 0.
    return static_cast<uint16_t>(negative ? (0x10000u - value) & 0xFFFFu : value);
}

Settings ParseCommandLine(int argc, char const* const* argv, Settings settings)
{
    for (int i = 1; i < argc; ++i)
    {
        if (std::strcmp(argv[i], "--ip") == 0)
        {
            // A trailing "--ip" is ignored and the scan goes on; a trailing "--port" ends it,
            // which has the same result since it is the last argument.
            if (i + 1 < argc)
            {
                settings.ip = argv[++i];
            }
        }
        else if (std::strcmp(argv[i], "--port") == 0)
        {
            if (i + 1 >= argc)
            {
                break;
            }
            settings.port = PortValue(argv[++i]);
        }
    }
    return settings;
}

} // namespace termdeck
