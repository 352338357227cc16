#pragma once

// Every Dto enum lists its values once, as QOR_<Enum>_VALUES(X) with one
// X(Name, Number) per value in declaration order. The enum itself, its texts
// and its wire tables are all expanded from that list.

// One enumerator of the enum's own definition.
#define QOR_ENUMERATOR(Name, Number) Name = Number,
