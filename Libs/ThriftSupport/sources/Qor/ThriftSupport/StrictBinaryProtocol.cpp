/*
 * Reads Thrift binary messages and checks each header before anything is built from it.
 * readMessageBegin_virt resets the per-message element count and validates the version and message
 * type. Field, map, list and set headers pass through ReadType for their type codes and
 * ReadContainerSize for their counts. skip_virt sends skipping through these same overrides.
 * getMinSerializedSize supplies the per-type byte minimum that the size check multiplies by.
 */
#include "Qor/ThriftSupport/StrictBinaryProtocol.h"

#include <thrift/protocol/TProtocolException.h>

namespace Qor
{
namespace ThriftSupport
{

using apache::thrift::protocol::TMessageType;
using apache::thrift::protocol::TProtocolException;
using apache::thrift::protocol::TType;
using namespace apache::thrift::protocol;

namespace
{

// These are the codes a value can carry. T_STOP is left out and is accepted only where ReadType's
// caller allows it.
bool IsKnownType(int8_t code)
{
    switch (code)
    {
    case T_BOOL:
    case T_BYTE:
    case T_DOUBLE:
    case T_I16:
    case T_I32:
    case T_I64:
    case T_STRING:
    case T_STRUCT:
    case T_MAP:
    case T_SET:
    case T_LIST:
        return true;
    default:
        return false;
    }
}

} // namespace

StrictBinaryProtocol::StrictBinaryProtocol(std::shared_ptr<apache::thrift::transport::TTransport> transport,
                                           int32_t stringLimit, int32_t containerLimit, int64_t messageElementLimit)
    : TBinaryProtocol(std::move(transport), stringLimit, containerLimit, true, true),
      m_messageElementLimit(messageElementLimit)
{
}

uint32_t StrictBinaryProtocol::readMessageBegin_virt(std::string& name, TMessageType& messageType, int32_t& seqid)
{
    // Reset first, so each message starts with a fresh element budget.
    m_messageElements = 0;
    int32_t header = 0;
    uint32_t result = readI32(header);
    // A strict header has its top bit set, so it reads as a negative int32; any other value is
    // refused.
    if (header >= 0)
    {
        throw TProtocolException(TProtocolException::BAD_VERSION, "No version identifier");
    }
    if ((header & static_cast<int32_t>(VERSION_MASK)) != static_cast<int32_t>(VERSION_1))
    {
        throw TProtocolException(TProtocolException::BAD_VERSION, "Bad version identifier");
    }
    // The message type sits in the low byte of the header.
    int const type = header & 0xff;
    result += readString(name);
    result += readI32(seqid);
    // The name and sequence id are read before the type is checked, so the stream is positioned at
    // the body struct that gets skipped.
    if (type < T_CALL || type > T_ONEWAY)
    {
        // Consumed to its end, so that a client reads nothing beyond it;
        // through the checked skip (the inherited skip() is the library's).
        skip_virt(T_STRUCT);
        getTransport()->readEnd();
        throw TProtocolException(TProtocolException::INVALID_DATA, "Unknown message type " + std::to_string(type));
    }
    messageType = static_cast<TMessageType>(type);
    return result;
}

uint32_t StrictBinaryProtocol::ReadType(TType& type, bool stopAllowed)
{
    int8_t code = 0;
    uint32_t const result = readByte(code);
    // T_VOID, for instance, is refused here, as is any code outside the enum.
    if (!(stopAllowed && code == T_STOP) && !IsKnownType(code))
    {
        throw TProtocolException(TProtocolException::INVALID_DATA, "Unknown type code " + std::to_string(code));
    }
    type = static_cast<TType>(code);
    return result;
}

uint32_t StrictBinaryProtocol::ReadContainerSize(uint32_t& size, long int smallestElementSize)
{
    int32_t declared = 0;
    uint32_t const result = readI32(declared);
    if (declared < 0)
    {
        throw TProtocolException(TProtocolException::NEGATIVE_SIZE);
    }
    // A limit of 0 or less turns this check off.
    if (container_limit_ > 0 && declared > container_limit_)
    {
        throw TProtocolException(TProtocolException::SIZE_LIMIT);
    }
    // Checked before any element is built: the elements must fit in what the
    // message may still hold, in bytes and in elements.
    ptrans_->checkReadBytesAvailable(static_cast<long int>(declared) * smallestElementSize);
    // The budget grows by the declared count before any element is read. For example, with a limit
    // of 1000, a list of 600 followed by a map of 500 fails at the map, at 1100.
    m_messageElements += declared;
    if (m_messageElementLimit > 0 && m_messageElements > m_messageElementLimit)
    {
        throw TProtocolException(TProtocolException::SIZE_LIMIT, "Message holds more than " +
                                                                     std::to_string(m_messageElementLimit) +
                                                                     " container elements");
    }
    size = static_cast<uint32_t>(declared);
    return result;
}

uint32_t StrictBinaryProtocol::readFieldBegin_virt(std::string& name, TType& fieldType, int16_t& fieldId)
{
    (void)name;
    // Only a field header may hold T_STOP. It ends the struct and carries no field id.
    uint32_t result = ReadType(fieldType, true);
    if (fieldType == T_STOP)
    {
        fieldId = 0;
        return result;
    }
    result += readI16(fieldId);
    return result;
}

uint32_t StrictBinaryProtocol::readMapBegin_virt(TType& keyType, TType& valType, uint32_t& size)
{
    uint32_t result = ReadType(keyType, false);
    result += ReadType(valType, false);
    // For a map of i32 to string, each entry needs at least 4 + 4 = 8 bytes, so 1000 declared
    // entries require 8000 readable bytes.
    result += ReadContainerSize(size, getMinSerializedSize(keyType) + getMinSerializedSize(valType));
    return result;
}

uint32_t StrictBinaryProtocol::readListBegin_virt(TType& elemType, uint32_t& size)
{
    uint32_t result = ReadType(elemType, false);
    result += ReadContainerSize(size, getMinSerializedSize(elemType));
    return result;
}

uint32_t StrictBinaryProtocol::readSetBegin_virt(TType& elemType, uint32_t& size)
{
    uint32_t result = ReadType(elemType, false);
    result += ReadContainerSize(size, getMinSerializedSize(elemType));
    return result;
}

// Going through the virtual reads makes skipped data pass the same type, size and budget checks as
// data that is read.
uint32_t StrictBinaryProtocol::skip_virt(TType type)
{
    return apache::thrift::protocol::skip(static_cast<TProtocol&>(*this), type);
}

int StrictBinaryProtocol::getMinSerializedSize(TType type)
{
    switch (type)
    {
    case T_BOOL:
    case T_BYTE:
        return 1;
    case T_I16:
        return 2;
    case T_I32:
        return 4;
    case T_I64:
    case T_DOUBLE:
        return 8;
    case T_STRING:
        return 4; // its length
    case T_STRUCT:
        return 1; // its stop field
    case T_MAP:
        return 6; // key and value type codes and the count
    case T_SET:
    case T_LIST:
        return 5; // element type code and the count
    default:
        throw TProtocolException(TProtocolException::INVALID_DATA, "Unknown type code");
    }
}

StrictBinaryProtocolFactory::StrictBinaryProtocolFactory(int32_t stringLimit, int32_t containerLimit)
    : m_stringLimit(stringLimit),
      m_containerLimit(containerLimit)
{
}

std::shared_ptr<TProtocol>
StrictBinaryProtocolFactory::getProtocol(std::shared_ptr<apache::thrift::transport::TTransport> transport)
{
    // No element limit is passed, so protocols from this factory use the constructor's default,
    // ThriftLimits::MaxMessageElements.
    return std::make_shared<StrictBinaryProtocol>(std::move(transport), m_stringLimit, m_containerLimit);
}

} // namespace ThriftSupport
} // namespace Qor
