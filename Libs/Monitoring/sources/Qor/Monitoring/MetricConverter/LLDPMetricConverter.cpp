/*
 * Converts LLDP configuration and received LLDP info into metric records. The local record comes
 * from the optional configuration fields and the main MAC address. Each info record comes from
 * walking its raw TLV strings, where the first two bytes carry a 7-bit type and a 9-bit length and
 * the value follows. Every extractor validates through ValueOf and returns an empty or marker
 * value on malformed input, so one bad TLV blanks only its own field. Info rows are written
 * through WriteRows, which pads unused cells with defaults.
 */
#include "Qor/Monitoring/MetricConverter/LLDPMetricConverter.h"

#include "Qor/Monitoring/MetricConverter/CellWriter.h"

#include <cstdio>

namespace Qor::Monitoring::MetricConverter
{

using namespace Qor::ZarnUboSwitch::Domain;
namespace Store = Qor::ZarnUboSwitch::Domain::Monitoring;

namespace
{

// TLV type numbers compared against the key of each entry in LldpInfo::Tlv.
enum TlvType : uint8_t
{
    ChassisIdTlv = 1,
    PortIdTlv = 2,
    TimeToLiveTlv = 3,
    PortDescriptionTlv = 4,
    SystemNameTlv = 5,
    SystemDescriptionTlv = 6,
    ManagementAddressTlv = 8,
};

// Subtype codes checked against the first value byte of chassis id and port id TLVs, and against
// the subtype byte of the management address.
constexpr uint8_t ChassisIdMacAddress = 4;
constexpr uint8_t PortIdMacAddress = 3;
constexpr uint8_t PortIdInterfaceName = 5;
constexpr uint8_t ManagementAddressIPv4 = 1;
constexpr std::size_t IPv4AddressStringLength = 5; // subtype byte and 4 address bytes
constexpr std::size_t HeaderSize = 2;

// Reads a byte as unsigned so values above 127 do not turn negative through char.
uint8_t Byte(const std::string& tlv, std::size_t index)
{
    return static_cast<unsigned char>(tlv[index]);
}

// The TLV's value when the string holds at least minimumSize bytes, carries the
// expected type and holds its whole announced length; otherwise nothing.
bool ValueOf(const std::string& tlv, std::size_t minimumSize, uint8_t type, std::string& value)
{
    // Both minimums are checked so that GetTlvHeader can read two bytes. A string longer than the
    // announced length is accepted, and the extra bytes are ignored.
    if (tlv.size() < minimumSize || tlv.size() < HeaderSize)
    {
        return false;
    }
    const auto [tlvType, length] = LLDPMetricConverter::GetTlvHeader(tlv);
    if (tlvType != type || tlv.size() < HeaderSize + length)
    {
        return false;
    }
    value = tlv.substr(HeaderSize, length);
    return true;
}

// The identifier after the subtype byte of a chassis or port id TLV.
std::string IdentifierOf(const std::string& tlv, uint8_t type, uint8_t subtype)
{
    std::string value;
    // Needs the header plus a subtype byte; the rest of the value is returned raw.
    if (!ValueOf(tlv, 3, type, value) || value.empty() || Byte(value, 0) != subtype)
    {
        return std::string();
    }
    return value.substr(1);
}

// Each byte becomes two lowercase hex digits, joined by colons: bytes 00 1b 2c give "00:1b:2c". An
// empty input gives an empty string.
std::string MacAddressText(const std::string& bytes)
{
    std::string text;
    char pair[3];
    for (std::size_t index = 0; index < bytes.size(); ++index)
    {
        std::snprintf(pair, sizeof(pair), "%02x", Byte(bytes, index));
        if (index != 0)
        {
            text += ':';
        }
        text += pair;
    }
    return text;
}

std::string TextOf(const std::string& tlv, uint8_t type)
{
    std::string value;
    return ValueOf(tlv, HeaderSize, type, value) ? value : std::string();
}

} // namespace

void LLDPMetricConverter::ToMetric(const Dto::LldpConfig& lldpConfig, const std::string& mainMacAddress,
                                   Cell<LLDPMetric>* cell)
{
    cell->Value(ToLLDPMetric(lldpConfig, mainMacAddress));
}

// Returns the number of infos, which may exceed MaxLLDPInfos; infos past the last row are not
// written.
int32_t LLDPMetricConverter::ToMetric(const std::vector<Dto::LldpInfo>& lldpInfos, Cell<LLDPInfoMetric>* cells)
{
    return WriteRows(lldpInfos, cells, Store::MaxLLDPInfos,
                     [](const Dto::LldpInfo& info) { return ToLLDPInfoMetric(info); });
}

LLDPMetricConverter::LLDPMetric LLDPMetricConverter::ToLLDPMetric(const Dto::LldpConfig& lldpConfig,
                                                                  const std::string& mainMacAddress)
{
    LLDPMetric record;
    // Unset optional fields leave the record's defaults in place.
    if (lldpConfig.SystemName.IsSet())
    {
        record.DeviceName = lldpConfig.SystemName.ThisRef();
    }
    if (lldpConfig.SystemDescr.IsSet())
    {
        // The first four blank-separated words fill manufacturer, type, serial number and version
        // in that order. Further words are dropped, and missing ones leave their fields unchanged.
        const auto words = Split(lldpConfig.SystemDescr.ThisRef(), " ");
        std::string* const fields[] = {&record.Manufacturer, &record.DeviceType, &record.SerialNumber,
                                       &record.DeviceVersion};
        for (std::size_t index = 0; index < words.size() && index < 4; ++index)
        {
            *fields[index] = words[index];
        }
    }
    if (lldpConfig.ManagementIP.IsSet())
    {
        record.IPManagementAddress = lldpConfig.ManagementIP.ThisRef();
    }
    // ChassisId uses colons in place of dashes, while MacAddress keeps the text as given:
    // "00-11-22-33-44-55" becomes "00:11:22:33:44:55" only in ChassisId.
    record.ChassisId = mainMacAddress;
    for (auto& character : record.ChassisId)
    {
        if (character == '-')
        {
            character = ':';
        }
    }
    record.MacAddress = mainMacAddress;
    if (lldpConfig.TTL.IsSet())
    {
        record.TTL = lldpConfig.TTL.ThisRef();
    }
    return record;
}

LLDPMetricConverter::LLDPInfoMetric LLDPMetricConverter::ToLLDPInfoMetric(const Dto::LldpInfo& lldpInfo)
{
    LLDPInfoMetric record;
    record.LocalInterfaceName = lldpInfo.IfName;
    ParseLLDPInfo(lldpInfo, record);
    return record;
}

void LLDPMetricConverter::ParseLLDPInfo(const Dto::LldpInfo& lldpInfo, LLDPInfoMetric& record)
{
    // Each key selects one field. Unknown keys are skipped, and a repeated key overwrites the
    // field set by an earlier one.
    for (const auto& [key, tlv] : lldpInfo.Tlv)
    {
        switch (key)
        {
        case ChassisIdTlv:
            record.ChassisId = ExtractChassisId(tlv);
            break;
        case PortIdTlv:
            // A port id carrying a MAC fills MacAddress; otherwise its interface-name subtype, if
            // present, fills InterfaceName.
            record.MacAddress = ExtractMacAddress(tlv);
            if (record.MacAddress.empty())
            {
                record.InterfaceName = ExtractMelanoxInterfaceName(tlv);
            }
            break;
        case TimeToLiveTlv:
            record.TTL = ExtractTTL(tlv);
            break;
        case PortDescriptionTlv:
            // The port description only fills a name not already taken from the port id.
            if (record.InterfaceName.empty())
            {
                record.InterfaceName = ExtractInterfaceName(tlv);
            }
            break;
        case SystemNameTlv:
            record.DeviceName = ExtractDeviceName(tlv);
            break;
        case SystemDescriptionTlv:
            std::tie(record.DeviceType, record.SerialNumber, record.DeviceVersion) =
                ExtractDeviceTypeSerialNumberAndVersion(tlv);
            break;
        case ManagementAddressTlv:
            record.IPManagementAddress = ExtractIPAddress(tlv);
            break;
        default:
            break;
        }
    }
}

std::pair<uint8_t, uint16_t> LLDPMetricConverter::GetTlvHeader(const std::string& tlv)
{
    const uint8_t first = Byte(tlv, 0);
    const uint8_t second = Byte(tlv, 1);
    // The type is the top seven bits of the first byte; the length is its low bit followed by the
    // second byte. So 0x0A 0x05 gives type 5, length 5, and 0x03 0x04 gives type 1, length 260.
    return {static_cast<uint8_t>(first >> 1), static_cast<uint16_t>(((first & 1U) << 8) | second)};
}

uint16_t LLDPMetricConverter::ExtractTTL(const std::string& tlv)
{
    std::string value;
    // A TLV shorter than three bytes, of the wrong type or shorter than its announced length
    // yields MalformedTTL.
    if (!ValueOf(tlv, 3, TimeToLiveTlv, value))
    {
        return MalformedTTL;
    }
    const uint8_t low = tlv.size() > 3 ? Byte(tlv, 3) : 0;
    // Big-endian from offset 2: bytes 06 02 00 78 give type 3, length 2 and a TTL of 120.
    return static_cast<uint16_t>((Byte(tlv, 2) << 8) | low);
}

std::string LLDPMetricConverter::ExtractChassisId(const std::string& tlv)
{
    return MacAddressText(IdentifierOf(tlv, ChassisIdTlv, ChassisIdMacAddress));
}

std::string LLDPMetricConverter::ExtractMacAddress(const std::string& tlv)
{
    return MacAddressText(IdentifierOf(tlv, PortIdTlv, PortIdMacAddress));
}

std::string LLDPMetricConverter::ExtractMelanoxInterfaceName(const std::string& tlv)
{
    return IdentifierOf(tlv, PortIdTlv, PortIdInterfaceName);
}

std::string LLDPMetricConverter::ExtractInterfaceName(const std::string& tlv)
{
    return TextOf(tlv, PortDescriptionTlv);
}

std::string LLDPMetricConverter::ExtractDeviceName(const std::string& tlv)
{
    return TextOf(tlv, SystemNameTlv);
}

std::string LLDPMetricConverter::ExtractIPAddress(const std::string& tlv)
{
    std::string value;
    // value: address string length, address subtype, the address bytes.
    if (!ValueOf(tlv, 4, ManagementAddressTlv, value) || value.size() < 1 + IPv4AddressStringLength ||
        Byte(value, 0) != IPv4AddressStringLength || Byte(value, 1) != ManagementAddressIPv4)
    {
        return std::string();
    }
    return std::to_string(Byte(value, 2)) + '.' + std::to_string(Byte(value, 3)) + '.' +
           std::to_string(Byte(value, 4)) + '.' + std::to_string(Byte(value, 5));
}

std::tuple<std::string, std::string, std::string>
LLDPMetricConverter::ExtractDeviceTypeSerialNumberAndVersion(const std::string& tlv)
{
    std::string value;
    // An invalid TLV gives three empty strings.
    if (!ValueOf(tlv, HeaderSize, SystemDescriptionTlv, value))
    {
        return {};
    }
    return SplitDeviceTypeSerialNumberAndVersion(value);
}

std::tuple<std::string, std::string, std::string>
LLDPMetricConverter::SplitDeviceTypeSerialNumberAndVersion(const std::string& text)
{
    // The first word is skipped, and the next three become device type, serial number and version,
    // with missing ones left empty; "A B C" gives B, C and an empty version.
    const auto words = Split(text, " ");
    if (words.size() >= 4)
    {
        return {words[1], words[2], words[3]};
    }
    if (words.size() == 3)
    {
        return {words[1], words[2], std::string()};
    }
    if (words.size() == 2)
    {
        return {words[1], std::string(), std::string()};
    }
    // One word: a vendor text of comma-separated parts, model first.
    const auto parts = Split(text, ",");
    // With at least three comma parts, the type is a fixed vendor name and the version is the
    // third part. Otherwise all three are empty, which also covers an empty text.
    if (parts.size() >= 3)
    {
        return {"Mellanox", std::string(), parts[2]};
    }
    return {};
}

std::vector<std::string> LLDPMetricConverter::Split(const std::string& text, const std::string& separator)
{
    std::vector<std::string> pieces;
    std::size_t start = 0;
    // Every occurrence splits, so adjacent separators give empty pieces, and the result always
    // holds at least one piece: "a  b" with two blanks gives "a", "" and "b".
    for (auto found = text.find(separator); found != std::string::npos; found = text.find(separator, start))
    {
        pieces.push_back(text.substr(start, found - start));
        start = found + separator.size();
    }
    pieces.push_back(text.substr(start));
    return pieces;
}

} // namespace Qor::Monitoring::MetricConverter
