#pragma once

#include <json/value.h>

namespace Qor
{
namespace DynamicParameters
{

// Applies a parsed option document.
class IDynamicParametersUpdater
{
public:
    virtual ~IDynamicParametersUpdater() = default;
    virtual void Update(Json::Value const& document) = 0;
};

} // namespace DynamicParameters
} // namespace Qor
