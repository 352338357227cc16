#pragma once

// The wire side of the management converters.
#include "QorZarnAPI/ZarnAPI_types.h"
