#include "KtxCmd.h"
#include "Termdeck/MenuRows.h"

// The service-board command menu.
QOR_TERMDECK_MENU_ROW(Main, 'x', KtxCmd::mainMenu);
