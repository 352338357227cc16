#pragma once

#include <string>

#include "Config_types.h"
#include "PortTypes_types.h"

// Readers and printers of enum values and IP settings shared by the
// switch-API menus.

int gui_printEthMode();
bool gui_readEthMode(QorSwitchApi::EthMode_t::type& mode);
int gui_printEthSpeed();
bool gui_readEthSpeed(QorSwitchApi::EthSpeed_t::type& speed);
int gui_printEthFecType();
bool gui_readEthFecType(QorSwitchApi::EthFecType_t::type& fecType);
int gui_printConfigType();
bool gui_readConfigType(QorSwitchApi::ConfigType_t::type& type);
void gui_readIfIpConfig(QorSwitchApi::IfIpConfig_t& config);

namespace termdeck
{

// The IDL name of an enum value, or its decimal number when it has none.
template <typename Enum>
std::string EnumName(Enum value)
{
    return QorSwitchApi::to_string(value);
}

} // namespace termdeck
