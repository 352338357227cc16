#pragma once

#include "Qor/ZarnUboSwitch/Domain/Manager/Commands/DomainCommand.h"
#include "Qor/ZarnUboSwitch/Domain/Manager/Commands/ServiceClient.h"

#include <string>

namespace Qor::ZarnUboSwitch::Domain::Manager::Commands
{

// The domain command pattern: a new client of the service, Open, exactly
// one call, success stored, Completed, Close; the client is destroyed on
// every path. Derived supplies, as public statics:
//   Name       the class name, for the trace line;
//   Operation  the operation name of the log lines;
//   Call(Client&, const Params&, Reply&)  the one client call, storing a returned value;
// and may hide TraceText(const Params&) where its trace line differs.
template <typename Derived, typename Client, typename Params, typename Reply = CommandReply>
class ClientCommand : public DomainCommand<Params, Reply>
{
    using Base = DomainCommand<Params, Reply>;

public:
    using ClientType = Client;
    using Base::Base;

    Command::Status Execute() noexcept override
    {
        ExecuteCall();
        return this->GetStatus();
    }

    // "<Name>::Execute() -> <Service>::<Operation>()"
    static std::string TraceText(const Params&)
    {
        return std::string(Derived::Name) + "::Execute() -> " + ServiceName() + "::" + Derived::Operation + "()";
    }

    // "<Service>::<Operation>() Error: "
    static std::string ErrorPrefix() { return ServiceName() + "::" + Derived::Operation + "() Error: "; }

    static std::string ServiceName() { return ServiceClient<Client>::Name; }

protected:
    Failure ExecuteCall() noexcept
    {
        return this->RunGuarded([this] { return Derived::TraceText(this->m_params); },
                                [] { return Derived::ErrorPrefix(); },
                                [this] {
                                    std::unique_ptr<Client> client = MakeClient<Client>(this->m_factory);
                                    client->Open();
                                    Derived::Call(*client, this->m_params, this->m_reply);
                                    this->m_reply.SetOutcome(CommandReply::CodeSuccess, std::string());
                                    this->SetStatus(Command::Completed);
                                    // A failing Close replaces the success; a stored value stays.
                                    client->Close();
                                });
    }
};

} // namespace Qor::ZarnUboSwitch::Domain::Manager::Commands
