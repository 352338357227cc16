#pragma once

#include <string>

#include "PortTypes_types.h"

// Ethernet entries; the Interfaces menu offers some of them too.
void gui_GetAllEthInfos();
void gui_GetEthInfos();
void gui_GetEthInfo();
void gui_GetHardwareDesc();
void gui_ConfigureEth();
void gui_setSFP_24x10G();
void gui_setSFP_24x12_5G();
void gui_setSFP_12x20G();
void gui_setSFP_12x25G();
void gui_setSFP_6x40G();
void gui_setQSFP_24x_25G();
void gui_setQSFP_6x_100G();
void EthernetMenu();

void gui_printEthHeader();
void gui_printEhtInfo(const QorSwitchApi::EthInfo_t& info);

namespace termdeck
{
// The information table's heading lines and one record's line.
std::string EthHeaderText();
std::string EthInfoText(QorSwitchApi::EthInfo_t const& info);
} // namespace termdeck
