/*
 * Serves the HwMonitoring service from one HardwareSample chosen when the handler is built. By
 * default that is FixedData's figures; when the environment variable holds exactly "edge", it is
 * the edge figures. Each method copies one field of the sample, so a handler's answers never
 * change during its life. MakeHwMonitoringService wraps a handler in the generated processor.
 */
#include <cstdlib>
#include <cstring>

#include "HwMonitoring.h"
#include "Qor/StandIns/SwitchBackend/FixedData.h"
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

// What the HwMonitoring service answers: the board's fixed figures or, with
// QOR_STANDIN_HW_SAMPLE=edge in the environment, figures at the edges of
// what a console must print (short lists, an odd cage count, negative and
// wide values).
struct HardwareSample
{
    // The default member initializers fill every field from FixedData, so HardwareSample{} is the
    // normal sample and EdgeSample overrides only some fields.
    std::vector<int32_t> cageTemperatures = FixedData::CageTemperatures();
    std::vector<int32_t> fanSpeeds = FixedData::FanSpeeds();
    Voltages_t voltages = FixedData::Voltages();
    std::string picVersion = FixedData::PicVersion();
    HwInfo_t boardInfo = FixedData::BoardInfo();
    SystemTemperatures_t systemTemperatures = FixedData::SystemTemperatures();
    std::vector<CageInfo_t> cages = FixedData::Cages();
};

// Absent cages carry no vendor, part or serial number. A present cage's serial is "SN" plus its
// number, so cage 3 gets "SN3".
CageInfo_t Cage(int8_t number, int type, bool present, std::string const& pn)
{
    CageInfo_t cage;
    cage.Number = number;
    // type is a plain int cast to the enum, so the sample can carry a number the enum may not
    // name.
    cage.Type = static_cast<CageType_t::type>(type);
    cage.Present = present;
    if (present)
    {
        cage.Vendor = "ACME";
        cage.PN = pn;
        cage.SN = "SN" + std::to_string(number);
    }
    return cage;
}

HardwareSample EdgeSample()
{
    HardwareSample sample;
    // Seven entries give an odd count, and the last is negative.
    sample.cageTemperatures = {40000, 41000, 42000, 43000, 44000, 45999, -5000};
    sample.fanSpeeds = {900};
    // Fields not set here keep the FixedData values the sample started with.
    sample.voltages._1_1V_AVDD = 1100;
    sample.voltages._5V = 5000;
    sample.voltages._12V = 12000;
    sample.voltages._3_3V = 1234567;
    sample.boardInfo.BoardSN = 7;
    sample.boardInfo.UniqueWWN = -2;
    sample.systemTemperatures.S1 = -5000;
    sample.systemTemperatures.Avg = -5000;
    sample.systemTemperatures.LM75_AIR = 5000;
    // The first part number is 21 characters long. The second cage is absent and so has empty
    // strings, and the third uses a raw type number.
    sample.cages = {Cage(1, CageType_t::SFP, true, "PART-NUMBER-LONGER-16"), Cage(2, CageType_t::QSFP, false, ""),
                    Cage(3, 7, true, "P3")};
    return sample;
}

HardwareSample Sample()
{
    char const* const name = std::getenv("QOR_STANDIN_HW_SAMPLE");
    // The null check comes before strcmp; an unset variable or any other value gives the normal
    // sample.
    return name && std::strcmp(name, "edge") == 0 ? EdgeSample() : HardwareSample{};
}

class HwMonitoringHandler : public HwMonitoringIf, private HandlerBase
{
public:
    using HandlerBase::HandlerBase;

    void CageTemperatures(std::vector<int32_t>& _return, Header_t const& header) override
    {
        QOR_STANDIN_ENTER(header);
        _return = m_sample.cageTemperatures;
    }

    void FanSpeed(std::vector<int32_t>& _return, Header_t const& header) override
    {
        QOR_STANDIN_ENTER(header);
        _return = m_sample.fanSpeeds;
    }

    void PSUVoltage(Voltages_t& _return, Header_t const& header) override
    {
        QOR_STANDIN_ENTER(header);
        _return = m_sample.voltages;
    }

    void PicVersion(std::string& _return, Header_t const& header) override
    {
        QOR_STANDIN_ENTER(header);
        _return = m_sample.picVersion;
    }

    void BoardInfo(HwInfo_t& _return, Header_t const& header) override
    {
        QOR_STANDIN_ENTER(header);
        _return = m_sample.boardInfo;
    }

    void SystemTemperatures(SystemTemperatures_t& _return, Header_t const& header) override
    {
        QOR_STANDIN_ENTER(header);
        _return = m_sample.systemTemperatures;
    }

    void CageStatus(std::vector<CageInfo_t>& _return, Header_t const& header) override
    {
        QOR_STANDIN_ENTER(header);
        _return = m_sample.cages;
    }

private:
    // The environment is read once per handler, so a later change does not affect a handler
    // already built.
    HardwareSample const m_sample = Sample();
};

} // namespace

std::shared_ptr<apache::thrift::TProcessor> MakeHwMonitoringService(HandlerContext const& context)
{
    return std::make_shared<HwMonitoringProcessor>(std::make_shared<HwMonitoringHandler>(context));
}

} // namespace SwitchBackend
} // namespace StandIns
} // namespace Qor
