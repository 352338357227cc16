#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include <thrift/protocol/TBinaryProtocol.h>

#include "Qor/ThriftSupport/ThriftLimits.h"

namespace Qor
{
namespace ThriftSupport
{

// Binary protocol that checks every header it reads before anything is built
// from it:
//  - the message header must be strict (versioned) and carry a known message
//    type (a message of another type is consumed to its end first); field, element, key and value type codes must be known ones, so no
//    byte from the wire becomes an out-of-range enum value;
//  - a declared container size may not exceed the bytes still allowed in the
//    message divided by the smallest wire size of one element (one byte for a
//    struct, its stop field), besides the element limit;
//  - the containers of one message may not declare more elements together
//    than the message's element budget (counted from each message header on).
// Failures throw TProtocolException (BAD_VERSION, INVALID_DATA, SIZE_LIMIT,
// NEGATIVE_SIZE or the transport's END_OF_FILE for too few bytes left).
class StrictBinaryProtocol : public apache::thrift::protocol::TBinaryProtocol
{
public:
    StrictBinaryProtocol(std::shared_ptr<apache::thrift::transport::TTransport> transport, int32_t stringLimit,
                         int32_t containerLimit, int64_t messageElementLimit = ThriftLimits::MaxMessageElements);

    uint32_t readMessageBegin_virt(std::string& name, apache::thrift::protocol::TMessageType& messageType,
                                   int32_t& seqid) override;
    uint32_t readFieldBegin_virt(std::string& name, apache::thrift::protocol::TType& fieldType,
                                 int16_t& fieldId) override;
    uint32_t readMapBegin_virt(apache::thrift::protocol::TType& keyType, apache::thrift::protocol::TType& valType,
                               uint32_t& size) override;
    uint32_t readListBegin_virt(apache::thrift::protocol::TType& elemType, uint32_t& size) override;
    uint32_t readSetBegin_virt(apache::thrift::protocol::TType& elemType, uint32_t& size) override;

    // Skips through the checked reads above (the library's skip would read the
    // headers unchecked).
    uint32_t skip_virt(apache::thrift::protocol::TType type) override;

    int getMinSerializedSize(apache::thrift::protocol::TType type) override;

private:
    // The type code read next, refused unless the binary protocol knows it.
    uint32_t ReadType(apache::thrift::protocol::TType& type, bool stopAllowed);
    // A container size, refused when negative, over the element limit or
    // larger than the rest of the message can hold.
    uint32_t ReadContainerSize(uint32_t& size, long int smallestElementSize);

    int64_t m_messageElementLimit;
    // Elements declared by the containers of the message being read.
    int64_t m_messageElements = 0;
};

class StrictBinaryProtocolFactory : public apache::thrift::protocol::TProtocolFactory
{
public:
    StrictBinaryProtocolFactory(int32_t stringLimit, int32_t containerLimit);

    std::shared_ptr<apache::thrift::protocol::TProtocol>
    getProtocol(std::shared_ptr<apache::thrift::transport::TTransport> transport) override;

private:
    int32_t m_stringLimit;
    int32_t m_containerLimit;
};

} // namespace ThriftSupport
} // namespace Qor
