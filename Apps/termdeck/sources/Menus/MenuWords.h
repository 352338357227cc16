#pragma once

#include <iostream>
#include <string>

#include "Gui.h"
#include "SwitchApi_types.h"

namespace termdeck
{

// An IPv4 address record for a text as typed.
inline QorSwitchApi::IPAddress_t Ipv4Address(std::string const& text)
{
    QorSwitchApi::IPAddress_t address;
    address.bIpv6 = false;
    address.Address = text;
    return address;
}

// Prompts and reads one word; false at end of input.
inline bool ReadWord(char const* prompt, std::string& word)
{
    std::cout << prompt << std::flush;
    return gui_readStr(word);
}

} // namespace termdeck
