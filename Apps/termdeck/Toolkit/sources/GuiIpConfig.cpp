/*
 * Fills an interface IPv4 configuration by prompting for the address, the mask and, when asked, a
 * gateway; promptAddress repeats each prompt until gui_readIpV4 accepts the text and stops only at
 * end of input.
 */
#include "Gui.h"

#include "PortTypes_types.h"

#include <iostream>

namespace
{
bool promptAddress(const char* prompt, std::string& address)
{
    for (;;)
    {
        std::cout << prompt << std::flush;
        if (gui_readIpV4(address))
            return true;
        // A rejected address leaves the stream good after discardLine, so only a real end of input
        // stops the loop; a GuiGiveUp from the reader passes out to the caller.
        if (!std::cin.good() && std::cin.eof())
            return false;
    }
}
} // namespace

bool gui_readIpConfig(QorSwitchApi::IfIpConfig_t& config, bool withGateway)
{
    if (!promptAddress("Ip address: ", config.Ip.Address) || !promptAddress("Mask: ", config.Mask.Address))
        return false;
    if (withGateway)
    {
        QorSwitchApi::IPAddress_t gateway;
        gateway.bIpv6 = false;
        if (!promptAddress("Gateway: ", gateway.Address))
            return false;
        config.__set_Gateway(gateway);
    }
    return true;
}
