#include "Qor/StandIns/SwitchBackend/StandInOptions.h"

#include <stdexcept>

namespace Qor
{
namespace StandIns
{
namespace SwitchBackend
{

namespace
{

int ParsePort(std::string const& option, std::string const& text)
{
    std::size_t used = 0;
    int port = -1;
    // std::stoi throws on text without a leading number or outside int range; used is set to 0 so
    // the check below refuses both.
    try
    {
        port = std::stoi(text, &used);
    }
    catch (std::exception const&)
    {
        used = 0;
    }
    // Example: '80x' parses 80 with used 2 of 3 and is refused; '-1' and '70000' fail the range; '
    // 80' is accepted, since stoi skips leading blanks and used then equals 3.
    if (used != text.size() || text.empty() || port < 0 || port > 65535)
    {
        throw std::invalid_argument(option + " needs a port number from 0 to 65535, not '" + text + "'");
    }
    return port;
}

} // namespace

StandInOptions StandInOptions::Parse(std::vector<std::string> const& arguments)
{
    StandInOptions options;
    for (std::size_t index = 0; index < arguments.size(); ++index)
    {
        std::string const& argument = arguments[index];
        // Advances index past the value so the loop does not read it again as an option; an option
        // given as the last word has no value and throws.
        auto value = [&]() -> std::string const&
        {
            if (index + 1 >= arguments.size())
            {
                throw std::invalid_argument(argument + " needs a value");
            }
            return arguments[++index];
        };
        if (argument == "--address")
        {
            options.address = value();
            if (options.address.empty())
            {
                throw std::invalid_argument("--address needs a host address");
            }
        }
        else if (argument == "--port")
        {
            options.port = ParsePort(argument, value());
        }
        else if (argument == "--control-port")
        {
            options.controlPort = ParsePort(argument, value());
        }
        else if (argument == "--transport")
        {
            std::string const& transport = value();
            if (transport != "buffered" && transport != "framed")
            {
                throw std::invalid_argument("--transport is 'buffered' or 'framed', not '" + transport + "'");
            }
            // Only the two known words reach here, so anything other than framed means buffered.
            options.framed = transport == "framed";
        }
        else if (argument == "--protocol")
        {
            std::string const& protocol = value();
            if (protocol != "binary" && protocol != "compact")
            {
                throw std::invalid_argument("--protocol is 'binary' or 'compact', not '" + protocol + "'");
            }
            options.compact = protocol == "compact";
        }
        else if (argument == "--recovery")
        {
            options.recovery = true;
        }
        else if (argument == "--exit-on-stdin-eof")
        {
            options.exitOnStdinEnd = true;
        }
        else if (argument == "--help" || argument == "-h")
        {
            // Help does not stop the loop: a later unknown word still throws.
            options.help = true;
        }
        else
        {
            throw std::invalid_argument("unknown argument '" + argument + "'");
        }
    }
    return options;
}

std::string StandInOptions::Usage()
{
    return "Usage: switch-backend-standin [options]\n"
           "Serves the switch API services from memory, for tests and demonstrations.\n"
           "  --address HOST        address to listen on (default 127.0.0.1)\n"
           "  --port N              switch API port (default 1976; 0: any free port)\n"
           "  --control-port N      serve the fault and journal control service on port N (0: any free port)\n"
           "  --transport T         buffered (default) or framed\n"
           "  --protocol P          binary (default) or compact\n"
           "  --recovery            run as the backend's recovery mode\n"
           "  --exit-on-stdin-eof   stop when standard input is closed\n"
           "  --help, -h            print this text\n"
           "Once listening it prints one line: ready address=HOST port=N control-port=N|none\n";
}

} // namespace SwitchBackend
} // namespace StandIns
} // namespace Qor
