#pragma once

#include "Qor/StandIns/ServiceBoard/BoardState.h"

#include <string>

namespace Qor::StandIns::ServiceBoard
{
// Runs one control line against the state; the answer is one line ("ok ...",
// "error ...") or, for "journal", "ok N" followed by N lines.
std::string runControlLine(BoardState& state, const std::string& line);
} // namespace Qor::StandIns::ServiceBoard
