#pragma once

#include <json/value.h>

namespace Qor
{
namespace DynamicParameters
{

// Reads and writes one JSON file.
class IDynamicParametersSerializer
{
public:
    virtual ~IDynamicParametersSerializer() = default;
    virtual bool Read(Json::Value& document) = 0;
    virtual void Write(Json::Value const& document) = 0;
};

} // namespace DynamicParameters
} // namespace Qor
