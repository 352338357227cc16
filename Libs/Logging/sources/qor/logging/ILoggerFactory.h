/*
 * Abstract maker of named loggers, called by the registry for each name not yet cached; CreateNDC
 * returns a context by reference, not as an owned object.
 */
#pragma once

#include <memory>
#include <string>

#include "qor/logging/ILogger.h"
#include "qor/logging/INestedDiagnosticContext.h"

namespace qor
{
namespace logging
{

class ILoggerFactory
{
public:
    virtual ~ILoggerFactory() = default;
    virtual std::shared_ptr<ILogger> Create(std::string const& name) = 0;
    virtual INestedDiagnosticContext& CreateNDC() = 0;
};

} // namespace logging
} // namespace qor
