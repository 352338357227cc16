#include "Qor/ZarnUboSwitchService/Service/Serialization/Thrift/Management/GuidConverter.h"

namespace Qor::ZarnUboSwitchService::Service::Serialization::Thrift::Management
{

// The 16 bytes in stored order, the order of the Guid's text form.
QorZarnAPI::Guid_t GuidConverter::ToGenerated(const Common::Guid& domain)
{
    unsigned char bytes[Common::Guid::Size];
    domain.ToBinary(bytes, sizeof bytes);
    QorZarnAPI::Guid_t wire;
    QOR_TO_WIRE(Value, std::string(reinterpret_cast<const char*>(bytes), sizeof bytes));
    return wire;
}

// A value of any length is accepted: the first 16 bytes are taken, a shorter
// one is padded with zero bytes, and a missing or empty one is the empty Guid.
Common::Guid GuidConverter::FromGenerated(const QorZarnAPI::Guid_t& wire)
{
    if (!wire.__isset.Value)
    {
        return Common::Guid::Empty();
    }
    return Common::Guid(reinterpret_cast<const unsigned char*>(wire.Value.data()), wire.Value.size());
}

} // namespace Qor::ZarnUboSwitchService::Service::Serialization::Thrift::Management
