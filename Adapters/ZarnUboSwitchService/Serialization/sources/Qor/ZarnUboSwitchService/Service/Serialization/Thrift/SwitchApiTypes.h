#pragma once

// Every generated record and enum of the switch-API converters, for code that uses them all.
#include "QorSwitchApi/Config_types.h"
#include "QorSwitchApi/GeneralPurpose_types.h"
#include "QorSwitchApi/HardwareTypes_types.h"
#include "QorSwitchApi/LldpTypes_types.h"
#include "QorSwitchApi/McRouteTypes_types.h"
#include "QorSwitchApi/NatTypes_types.h"
#include "QorSwitchApi/PortTypes_types.h"
#include "QorSwitchApi/PtpTypes_types.h"
#include "QorSwitchApi/SwitchApi_types.h"
#include "QorSwitchApi/VlanTypes_types.h"
