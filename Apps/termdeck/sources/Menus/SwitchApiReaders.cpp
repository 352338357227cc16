/*
 * Prints numbered lists of switch-API enum values and reads the operator's choice, or IP settings,
 * into switch-API structures. Each enum reader first prints a header. It then prints the list 0 to
 * last through PrintList, whose return value becomes the upper bound passed to gui_loopReadInt, so
 * the printed range and the accepted range come from the same number. IP settings go through
 * ReadAddress, which fills only the address text and the IPv4 flag.
 */
#include "Menus/SwitchApiReaders.h"

#include <iostream>

#include "Gui.h"

namespace
{

// Prints "value. name" for 0 to last; returns last.
template <typename Enum>
int PrintList(int last)
{
    for (int value = 0; value <= last; ++value)
    {
        std::cout << std::dec << value << ". " << termdeck::EnumName(static_cast<Enum>(value)) << std::endl;
    }
    return last;
}

template <typename Enum>
bool ReadEnum(Enum& target, char const* header, int last, char const* prompt)
{
    std::cout << header;
    int value = 0;
    // PrintList runs as an argument, so the list appears after the header and before the prompt; a
    // failed read leaves target unchanged.
    if (!gui_loopReadInt(value, 0, PrintList<Enum>(last), prompt))
    {
        return false;
    }
    target = static_cast<Enum>(value);
    return true;
}

// Sets field from one typed word when it is a dotted IPv4 address.
bool ReadAddress(char const* prompt, QorSwitchApi::IPAddress_t& field)
{
    std::cout << prompt << std::flush;
    std::string text;
    if (!gui_readIpV4(text))
    {
        return false;
    }
    field.bIpv6 = false;
    field.Address = text;
    return true;
}

} // namespace

using namespace QorSwitchApi;

int gui_printEthMode()
{
    return PrintList<EthMode_t::type>(5);
}
int gui_printEthSpeed()
{
    return PrintList<EthSpeed_t::type>(8);
}
int gui_printEthFecType()
{
    return PrintList<EthFecType_t::type>(3);
}
int gui_printConfigType()
{
    return PrintList<ConfigType_t::type>(3);
}

bool gui_readEthMode(EthMode_t::type& mode)
{
    return ReadEnum(mode, "\nInterface mode\n", 5, "Choose an interface mode");
}

bool gui_readEthSpeed(EthSpeed_t::type& speed)
{
    return ReadEnum(speed, "\nInterface speed\n", 8, "Choose an interface speed");
}

bool gui_readEthFecType(EthFecType_t::type& fecType)
{
    return ReadEnum(fecType, "\nInterface FecType\n", 3, "Choose an interface FecType");
}

bool gui_readConfigType(ConfigType_t::type& type)
{
    return ReadEnum(type, "", 3, "Choose a config type");
}

void gui_readIfIpConfig(IfIpConfig_t& config)
{
    IPAddress_t address;
    if (ReadAddress("IpAddr: ", address))
    {
        config.__set_Ip(address);
    }
    // Each field starts from a default-built address, so nothing from the previous one carries
    // over; a field whose read fails is left as config had it.
    address = IPAddress_t();
    if (ReadAddress("NetMask: ", address))
    {
        config.__set_Mask(address);
    }
    address = IPAddress_t();
    if (ReadAddress("Gateway: ", address))
    {
        config.__set_Gateway(address);
    }
}
