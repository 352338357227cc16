#include "Qor/ZarnUboSwitchService/Service/Serialization/Thrift/PrsParamConverter.h"

#include "Qor/ZarnUboSwitchService/Service/Serialization/Thrift/EnumConverter.h"

namespace Qor::ZarnUboSwitchService::Service::Serialization::Thrift
{

// A default-constructed PrsParam_t holds the declared defaults with every field
// marked set; each flag is rewritten to say whether the domain value holds the
// field, so a field left out keeps its default value but is not written.
QorSwitchApi::PrsParam_t PrsParamConverter::ToGenerated(const Dto::PrsParam& domain)
{
    QorSwitchApi::PrsParam_t wire;
    QOR_OPTIONAL_TO_WIRE(enAutoSwitching, AsIs);
    QOR_OPTIONAL_TO_WIRE(agingThreshold, AsIs);
    QOR_OPTIONAL_TO_WIRE(clockSource, EnumConverter::ToGeneratedEnum);
    QOR_OPTIONAL_TO_WIRE(enAutoRevertOP, AsIs);
    QOR_OPTIONAL_TO_WIRE(canStartOnPrs, AsIs);
    QOR_OPTIONAL_TO_WIRE(timeBeforeTestOtherPath, AsIs);
    return wire;
}

// A record the generated reader filled still holds the defaults of the fields
// that did not arrive, marked set: they come through as held values.
Dto::PrsParam PrsParamConverter::FromGenerated(const QorSwitchApi::PrsParam_t& wire)
{
    Dto::PrsParam domain;
    QOR_COPY_FROM_WIRE(enAutoSwitching);
    QOR_COPY_FROM_WIRE(agingThreshold);
    QOR_ENUM_FROM_WIRE(clockSource);
    QOR_COPY_FROM_WIRE(enAutoRevertOP);
    QOR_COPY_FROM_WIRE(canStartOnPrs);
    QOR_COPY_FROM_WIRE(timeBeforeTestOtherPath);
    return domain;
}

} // namespace Qor::ZarnUboSwitchService::Service::Serialization::Thrift
