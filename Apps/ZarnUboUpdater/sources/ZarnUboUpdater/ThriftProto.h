#pragma once

#include "QorSwitchApi/Cli/ThriftClient.h"
#include "QorSwitchApi/Cli/ZarnIpGeneralPurpose.h"
#include "ZarnUboUpdater/Proto.h"

namespace ZarnUboUpdater
{

// The switch API's GeneralPurpose service: the server reads the file from
// the path itself. Each operation is one attempt on a fresh connection.
class ThriftProto : public Proto
{
public:
    static constexpr QorSwitchApi::Cli::ThriftTimeout_t Timeouts{5000, 5000, 120000, 1};

    ThriftProto(const std::string& address, unsigned short port);
    int BoardUpdate(const std::string& path) override;
    int Reboot() override;

private:
    template <typename Call>
    int Guarded(const char* operation, Call call);

    QorSwitchApi::Cli::ThriftClient m_client;
    QorSwitchApi::Cli::ZarnIpGeneralPurpose m_generalPurpose;
};

} // namespace ZarnUboUpdater
