#pragma once

#include <map>
#include <memory>
#include <string>

#include <thrift/TProcessor.h>
#include <thrift/protocol/TProtocol.h>

#include "Qor/StandIns/SwitchBackend/CallJournal.h"

namespace Qor
{
namespace StandIns
{
namespace SwitchBackend
{

// Multiplexing processor of the stand-in: routes "Service:method" calls to
// the generated processor of the service, as the library's multiplexer
// does, and is the single place where every reply can be replaced, cut or
// withheld. The generated processor writes its reply into memory; what
// reaches the wire follows the call context the handler left behind.
class GatedMultiplexedProcessor : public apache::thrift::TProcessor
{
public:
    // replyProtocolFactory must build the protocol the connection speaks.
    GatedMultiplexedProcessor(std::shared_ptr<CallJournal> journal,
                              std::shared_ptr<apache::thrift::protocol::TProtocolFactory> replyProtocolFactory);

    void RegisterService(std::string const& name, std::shared_ptr<apache::thrift::TProcessor> processor);

    bool process(std::shared_ptr<apache::thrift::protocol::TProtocol> in,
                 std::shared_ptr<apache::thrift::protocol::TProtocol> out, void* connectionContext) override;

private:
    std::shared_ptr<CallJournal> m_journal;
    std::shared_ptr<apache::thrift::protocol::TProtocolFactory> m_replyProtocolFactory;
    std::map<std::string, std::shared_ptr<apache::thrift::TProcessor>> m_services;
};

} // namespace SwitchBackend
} // namespace StandIns
} // namespace Qor
