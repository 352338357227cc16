// Asks a running manager (or backend) for its current configuration and its
// Ethernet ports, and prints both answers, one line per structure, with
// byte fields as numbers, each followed by a short line of its own ("Config:",
// "Ethernet:") that fits in 100 columns.
//
//   manager-probe [--host 127.0.0.1] [--port 9090]
//   manager-probe --help

#include <algorithm>
#include <cstdlib>
#include <iostream>
#include <memory>
#include <string>
#include <vector>

#include <thrift/Thrift.h>
#include <thrift/protocol/TDebugProtocol.h>
#include <thrift/protocol/TVirtualProtocol.h>
#include <thrift/transport/TBufferTransports.h>

#include "QorSwitchApi/Config.h"
#include "QorSwitchApi/Ethernet.h"
#include "Qor/ThriftSupport/ThriftFactory.h"

namespace
{

using Qor::ThriftSupport::ThriftFactory;

// Opens a fresh transport for one service, tags the protocol with the service name, runs the call
// and closes. An exception from open or from the call skips the close and reaches main's catch.
template <typename Client, typename Call>
void Ask(std::string const& host, int port, std::string const& service, Call const& call)
{
    auto const transport = ThriftFactory::MakeClientTransport(host, port, 5000, 30000);
    Client client(ThriftFactory::MakeServiceProtocol(ThriftFactory::MakeProtocol(transport), service));
    transport->open();
    call(client);
    transport->close();
}

// The debug protocol's text, with i8 fields as decimal numbers (not
// characters or hexadecimal bytes).
class PrintProtocol
    : public apache::thrift::protocol::TVirtualProtocol<PrintProtocol, apache::thrift::protocol::TDebugProtocol>
{
public:
    explicit PrintProtocol(std::shared_ptr<apache::thrift::transport::TTransport> const& transport)
        : TVirtualProtocol(transport)
    {
    }
    // Sends every i8 field through the i32 writer, so a byte 7 prints as 7, and the sign carries
    // over, so -1 stays -1.
    uint32_t writeByte(int8_t const byte) { return TDebugProtocol::writeI32(byte); }
};

// One structure on one line: "Name { 01: Field (type) = value, ... }".
template <typename Struct>
std::string Text(Struct const& value)
{
    // The structure is written into memory and then flattened, because the debug protocol lays it
    // out over many indented lines.
    auto const buffer = std::make_shared<apache::thrift::transport::TMemoryBuffer>();
    PrintProtocol protocol(buffer);
    // Lets strings of up to 1 << 20 = 1048576 bytes print whole before the debug protocol shortens
    // them.
    protocol.setStringSizeLimit(1 << 20);
    value.write(&protocol);
    // A line break and the indentation after it become one space.
    std::string line;
    // Set after a newline while the indentation that follows is being skipped.
    bool indenting = false;
    for (char const c : buffer->getBufferAsString())
    {
        if (c == '\n')
        {
            indenting = true;
            continue;
        }
        if (indenting && c == ' ')
            continue;
        // Example: "A {\n  01: x" becomes "A { 01: x". A leading newline adds no space because
        // line is still empty, and a trailing one adds none because the loop ends first.
        if (indenting && !line.empty())
            line += ' ';
        indenting = false;
        line += c;
    }
    return line;
}

// A short line: cut to fit in 100 columns.
std::string Short(std::string line)
{
    // Example: a 150-character line becomes its first 97 characters plus "...", 100 in all; a line
    // of exactly 100 is kept as is.
    constexpr std::size_t Columns = 100;
    if (line.size() > Columns)
        line = line.substr(0, Columns - 3) + "...";
    return line;
}

// Name is always printed; Comment, Type and State appear only when their __isset flags are set, so
// an unset Comment leaves no empty "()".
std::string Summary(QorSwitchApi::ConfigFile_t const& current)
{
    std::string line = "Config: \"" + current.Name + "\"";
    if (current.__isset.Comment)
        line += " (" + current.Comment + ")";
    if (current.__isset.Type)
        line += ", type " + QorSwitchApi::to_string(current.Type);
    if (current.__isset.State)
        line += ", state " + QorSwitchApi::to_string(current.State);
    return Short(line);
}

// The ports' count, first and last names, and how many are in each state.
std::string Summary(std::vector<QorSwitchApi::EthInfo_t> const& ports)
{
    std::string line = "Ethernet: " + std::to_string(ports.size()) + " ports";
    if (ports.empty())
        return line;
    line += ", " + ports.front().EthName + " to " + ports.back().EthName + ";";
    // Pairs of state and count, in order of each state's first appearance. Example: ports in
    // states A, B, A give (A, 2), (B, 1), printed as "2 A, 1 B" with the enum names.
    std::vector<std::pair<QorSwitchApi::EthState_t::type, int>> states;
    for (auto const& port : ports)
    {
        auto found =
            std::find_if(states.begin(), states.end(), [&](auto const& state) { return state.first == port.State; });
        if (found == states.end())
            states.emplace_back(port.State, 1);
        else
            ++found->second;
    }
    // The first count follows the semicolon after a space, and each later one follows ", ".
    for (std::size_t index = 0; index < states.size(); ++index)
        line += (index ? ", " : " ") + std::to_string(states[index].second) + " " +
                QorSwitchApi::to_string(states[index].first);
    return Short(line);
}

constexpr char const* UsageText = "usage: manager-probe [--host ADDRESS] [--port N]";

// Bad usage goes to standard error with exit code 2, while --help prints the same text to standard
// output and exits with 0.
int Usage()
{
    std::cerr << UsageText << std::endl;
    return 2;
}

} // namespace

int main(int argc, char** argv)
{
    std::string host = "127.0.0.1";
    int port = 9090;
    // --help may stand alone, but every other option consumes the next argument as its value, so a
    // trailing option without one returns the usage error.
    for (int k = 1; k < argc; ++k)
    {
        std::string const option = argv[k];
        if (option == "--help")
        {
            std::cout << UsageText << std::endl;
            return 0;
        }
        if (k + 1 >= argc)
            return Usage();
        std::string const value = argv[++k];
        if (option == "--host")
        {
            host = value;
        }
        else if (option == "--port")
        {
            char* end = nullptr;
            long const number = std::strtol(value.c_str(), &end, 10);
            // The end check rejects "80x", the empty check rejects "", and the range check rejects
            // "0" and "70000".
            if (value.empty() || *end != '\0' || number < 1 || number > 65535)
                return Usage();
            port = static_cast<int>(number);
        }
        else
        {
            return Usage();
        }
    }

    try
    {
        // One default-constructed header is shared by both calls.
        QorSwitchApi::Header_t const header;
        // Config is asked first; if it throws, Ethernet is never asked.
        Ask<QorSwitchApi::ConfigClient>(host, port, "Config",
                                        [&](QorSwitchApi::ConfigClient& client)
                                        {
                                            QorSwitchApi::ConfigFile_t current;
                                            client.GetCurrentConfig(current, header);
                                            std::cout << "Config.GetCurrentConfig -> " << Text(current) << "\n"
                                                      << Summary(current) << std::endl;
                                        });
        Ask<QorSwitchApi::EthernetClient>(host, port, "Ethernet",
                                          [&](QorSwitchApi::EthernetClient& client)
                                          {
                                              std::vector<QorSwitchApi::EthInfo_t> ports;
                                              client.GetEthInfo(ports, header, {});
                                              std::cout << "Ethernet.GetEthInfo -> " << ports.size() << " ports"
                                                        << std::endl;
                                              for (auto const& info : ports)
                                                  std::cout << "  " << Text(info) << std::endl;
                                              std::cout << Summary(ports) << std::endl;
                                          });
    }
    catch (apache::thrift::TException const& error)
    {
        // Only Thrift exceptions are caught here; they exit with 1, naming the host and port that
        // were tried.
        std::cerr << "manager-probe: " << host << ":" << port << ": " << error.what() << std::endl;
        return 1;
    }
    return 0;
}
