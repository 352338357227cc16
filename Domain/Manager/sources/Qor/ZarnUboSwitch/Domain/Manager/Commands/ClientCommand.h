#pragma once

#include "Qor/ZarnUboSwitch/Domain/Manager/Commands/DomainCommand.h"
#include "Qor/ZarnUboSwitch/Domain/Manager/Commands/ServiceClient.h"

#include <string>
#include <tuple>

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
                                [this]
                                {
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

// The call arguments of a parameter record, in the order of the client
// operation: `QOR_COMMAND_FIELDS(Header, EthList)` inside the record.
#define QOR_COMMAND_FIELDS(...)                                                                                        \
    auto Fields() const                                                                                                \
    {                                                                                                                  \
        return std::tie(__VA_ARGS__);                                                                                  \
    }                                                                                                                  \
    auto Fields()                                                                                                      \
    {                                                                                                                  \
        return std::tie(__VA_ARGS__);                                                                                  \
    }

// A reply carrying one value besides the outcome.
#define QOR_COMMAND_REPLY(ReplyName, ValueType, Member)                                                                \
    class ReplyName : public CommandReply                                                                              \
    {                                                                                                                  \
    public:                                                                                                            \
        using CommandReply::CommandReply;                                                                              \
        ValueType Member{};                                                                                            \
    }

// The class of a data or function member pointer.
template <auto Member>
struct MemberOf;

template <typename Class, typename Type, Type Class::*Member>
struct MemberOf<Member>
{
    using ClassType = Class;
};

template <auto Stored>
struct ReplyOf
{
    using Type = typename MemberOf<Stored>::ClassType;
};

template <>
struct ReplyOf<nullptr>
{
    using Type = CommandReply;
};

// A command whose one call is the client operation `Method` over the
// parameters' Fields(); its returned value goes to the reply member `Stored`,
// or nowhere for `nullptr` (the reply is then the plain CommandReply).
template <typename Derived, typename Params, auto Method, auto Stored = nullptr>
class MethodCommand
    : public ClientCommand<Derived, typename MemberOf<Method>::ClassType, Params, typename ReplyOf<Stored>::Type>
{
    using Base = ClientCommand<Derived, typename MemberOf<Method>::ClassType, Params, typename ReplyOf<Stored>::Type>;

public:
    using Base::Base;

    static void Call(typename Base::ClientType& client, const Params& params, typename Base::ReplyType& reply)
    {
        auto call = [&client](const auto&... arguments) { return (client.*Method)(arguments...); };
        if constexpr (Stored == nullptr)
        {
            std::apply(call, params.Fields());
        }
        else
        {
            reply.*Stored = std::apply(call, params.Fields());
        }
    }
};

// class Domain<Op>Command: one call of IZarnUboSwitch<Service>Client::<Op>; its
// log lines name the operation <Op>.
#define QOR_DOMAIN_COMMAND(Service, Op, ParamsType, Stored)                                                            \
    class Domain##Op##Command : public MethodCommand<Domain##Op##Command, ParamsType,                                  \
                                                     &Interfaces::IZarnUboSwitch##Service##Client::Op, Stored>         \
    {                                                                                                                  \
    public:                                                                                                            \
        using MethodCommand::MethodCommand;                                                                            \
                                                                                                                       \
        static constexpr const char* Name = "Domain" #Op "Command";                                                    \
        static constexpr const char* Operation = #Op;                                                                  \
    }

} // namespace Qor::ZarnUboSwitch::Domain::Manager::Commands
