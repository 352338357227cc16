#include "HwMonitoring.h"
#include "Qor/StandIns/SwitchBackend/FixedData.h"
#include "Qor/StandIns/SwitchBackend/ServiceCatalog.h"

namespace Qor {
namespace StandIns {
namespace SwitchBackend {

using namespace QorSwitchApi;

namespace {

class HwMonitoringHandler : public HwMonitoringIf, private HandlerBase {
public:
    using HandlerBase::HandlerBase;

    void CageTemperatures(std::vector<int32_t>& _return, Header_t const& header) override {
        QOR_STANDIN_ENTER(header);
        _return = FixedData::CageTemperatures();
    }

    void FanSpeed(std::vector<int32_t>& _return, Header_t const& header) override {
        QOR_STANDIN_ENTER(header);
        _return = FixedData::FanSpeeds();
    }

    void PSUVoltage(Voltages_t& _return, Header_t const& header) override {
        QOR_STANDIN_ENTER(header);
        _return = FixedData::Voltages();
    }

    void PicVersion(std::string& _return, Header_t const& header) override {
        QOR_STANDIN_ENTER(header);
        _return = FixedData::PicVersion();
    }

    void BoardInfo(HwInfo_t& _return, Header_t const& header) override {
        QOR_STANDIN_ENTER(header);
        _return = FixedData::BoardInfo();
    }

    void SystemTemperatures(SystemTemperatures_t& _return, Header_t const& header) override {
        QOR_STANDIN_ENTER(header);
        _return = FixedData::SystemTemperatures();
    }

    void CageStatus(std::vector<CageInfo_t>& _return, Header_t const& header) override {
        QOR_STANDIN_ENTER(header);
        _return = FixedData::Cages();
    }
};

} // namespace

std::shared_ptr<apache::thrift::TProcessor> MakeHwMonitoringService(HandlerContext const& context) {
    return std::make_shared<HwMonitoringProcessor>(std::make_shared<HwMonitoringHandler>(context));
}

} // namespace SwitchBackend
} // namespace StandIns
} // namespace Qor
