#pragma once

#include "Qor/ZarnUboSwitch/Domain/Dto/ConfigFile.h"
#include "Qor/ZarnUboSwitch/Domain/Dto/FlowDirection.h"
#include "Qor/ZarnUboSwitch/Domain/Dto/IPAddress.h"
#include "Qor/ZarnUboSwitch/Domain/Dto/IfIpConfig.h"
#include "Qor/ZarnUboSwitch/Domain/Dto/LldpConfig.h"
#include "Qor/ZarnUboSwitch/Domain/Dto/McRoute.h"
#include "Qor/ZarnUboSwitch/Domain/Dto/NatFlow.h"
#include "Qor/ZarnUboSwitch/Domain/Dto/PTPConfig.h"
#include "Qor/ZarnUboSwitch/Domain/Dto/PrsParam.h"
#include "Qor/ZarnUboSwitch/Domain/Dto/VlanProp.h"

#include <cstdint>
#include <string>
#include <vector>

// Sample values for the tables over the switch operations: every row takes its
// own, so a swapped or reused field shows. The flags add optional fields.
namespace QorTest::Samples
{

namespace Dto = Qor::ZarnUboSwitch::Domain::Dto;

Dto::IPAddress Address(std::string const& text, bool withOptionals);

// `withBaseType` adds BaseType (Unknown) to the optionals.
Dto::ConfigFile File(std::string const& name, bool withOptionals, bool withBaseType = true);

// A route with a key, `interfaces` and, if asked, a description.
Dto::McRoute Route(std::string const& source, std::vector<std::string> interfaces, bool withDescription);
// The same on "eth2", "eth1".
Dto::McRoute Route(std::string const& source, bool withDescription);

// `withRewrite` adds the in-flow's new destination and the out-flow's incoming VLAN.
Dto::NatFlow Flow(Dto::FlowDirection direction, bool withStatus, bool withRewrite = true);

Dto::IfIpConfig IpConfig(bool withOptionals);

// `withClockMode` adds the clock mode, and an empty slave list to the optionals.
Dto::PTPConfig Ptp(std::int8_t domain, bool withOptionals, bool withClockMode = true);

Dto::VlanProp Prop(bool withPolicy);

// The time to live only, or every field when `full`.
Dto::LldpConfig SomeLldpConfig(bool full);
// The time to live, the system name and the management address.
Dto::LldpConfig SomeLldpConfig();

// `withClockSource` adds the clock source.
Dto::PrsParam SomePrsParam(bool withClockSource = true);

} // namespace QorTest::Samples
