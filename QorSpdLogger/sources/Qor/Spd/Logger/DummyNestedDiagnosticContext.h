#pragma once

#include "Qor/Logging/Loader/DummyNestedDiagnosticContext.h"

namespace Qor
{
namespace Spd
{
namespace Logger
{

// The factory's context keeps nothing, like the loader's own.
using DummyNestedDiagnosticContext = Qor::Logging::Loader::DummyNestedDiagnosticContext;

} // namespace Logger
} // namespace Spd
} // namespace Qor
