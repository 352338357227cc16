#include "DummyService.h"
#include "Qor/StandIns/SwitchBackend/ServiceCatalog.h"

namespace Qor
{
namespace StandIns
{
namespace SwitchBackend
{

using namespace QorSwitchApi;

namespace
{

// The console's round-trip check: journalled, faults applied, nothing else.
class DummyServiceHandler : public DummyServiceIf, private HandlerBase
{
public:
    using HandlerBase::HandlerBase;

    void Run() override { Gate().EnterWithArguments({}); }
};

} // namespace

std::shared_ptr<apache::thrift::TProcessor> MakeDummyService(HandlerContext const& context)
{
    return std::make_shared<DummyServiceProcessor>(std::make_shared<DummyServiceHandler>(context));
}

} // namespace SwitchBackend
} // namespace StandIns
} // namespace Qor
