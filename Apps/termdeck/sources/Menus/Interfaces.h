#pragma once

#include <string>

#include "PortTypes_types.h"

// Interfaces menu entries.
void gui_GetAllInfo();
void gui_GetInfos();
void gui_GetInfo();
void gui_GetMainMacAddr();
void gui_GetMacAddr();
void gui_SetDescription();
void gui_SetIpConfiguration();
void gui_SetDhcp();
void gui_SetStatuss();
void gui_SetStatus();
void gui_SetVIDs();
void gui_SetVID();
void gui_AddSomeIfToVlan();
void gui_AddIfToVlan();
void gui_RmSomeIfFromVlan();
void gui_RmIfFromVlan();
void gui_DeleteAll();
void gui_Deletes();
void gui_Delete();
void InterfacesMenu();

void gui_printIfInfoHeader();
void gui_printIfInfo(std::string name, QorSwitchApi::IfInfo_t info);

// Live counter and rate screens.
void gui_GetCnt();
void gui_GetAllStats();
void gui_GetStats();
void gui_GetStat();

// Virtual interfaces and link aggregation.
void gui_ConfigureSvi();
void gui_ConfigureLagIf();
void gui_lagMenu();

namespace termdeck
{
// The information table's two heading lines and one interface's row.
std::string IfInfoHeaderText();
std::string IfInfoText(std::string const& name, QorSwitchApi::IfInfo_t const& info);
} // namespace termdeck
