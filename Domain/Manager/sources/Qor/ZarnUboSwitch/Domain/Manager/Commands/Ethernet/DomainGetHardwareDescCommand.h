/*
 * Declares the hardware-description request, which carries only the common Header, and a reply
 * holding a vector of Dto::HwDesc in HwDescs. The command ties both to the Ethernet client's
 * GetHardwareDesc.
 */
#pragma once

#include "Qor/ZarnUboSwitch/Domain/Interfaces/IZarnUboSwitchEthernetClient.h"
#include "Qor/ZarnUboSwitch/Domain/Manager/Commands/ClientCommand.h"

namespace Qor::ZarnUboSwitch::Domain::Manager::Commands
{

class DomainGetHardwareDescriptionCommandParams : public CommandParams
{
public:
    QOR_COMMAND_FIELDS(Header)
};

QOR_COMMAND_REPLY(DomainGetHardwareDescCommandReply, std::vector<Dto::HwDesc>, HwDescs);
QOR_DOMAIN_COMMAND(Ethernet, GetHardwareDesc, DomainGetHardwareDescriptionCommandParams,
                   &DomainGetHardwareDescCommandReply::HwDescs);

} // namespace Qor::ZarnUboSwitch::Domain::Manager::Commands
