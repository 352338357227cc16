#include "Qor/StandIns/ServiceBoard/BoardState.h"

namespace Qor::StandIns::ServiceBoard
{
void BoardState::clearFaults()
{
    faults.clear();
    replyFromAddress.clear();
    replyFromPort = 0;
    nackBlock = 0;
    nackStatus = 1;
    applyStatus = 0;
    archiveFault = ArchiveFault{};
}
} // namespace Qor::StandIns::ServiceBoard
