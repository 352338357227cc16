// Field ids, wire types and requiredness of every record and of every call's
// argument and result struct, checked against tables of the definitions.
//
// A field is written as "<id>:<type>" where <type> is the wire type code,
// "L<element>" for a list or "M<key>,<value>" for a map; a trailing "o" marks
// an optional field, "O" an optional field with a default value (so written
// by a fresh object) and "r" a required one.
//
// For each struct: an input carrying every field with its declared type is
// read, and the struct written again must give exactly the table (so the
// reader took every field and the writer sends each with its declared type,
// in ascending id order); a fresh struct must write exactly the fields that
// are not plain optional.

#include <gtest/gtest.h>

#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include <thrift/protocol/TBinaryProtocol.h>
#include <thrift/transport/TBufferTransports.h>

#include "Config.h"
#include "Ethernet.h"
#include "GeneralPurpose.h"
#include "HwMonitoring.h"
#include "Interfaces.h"
#include "LLDP.h"
#include "LagIf.h"
#include "Management.h"
#include "McRoute.h"
#include "Mirroring.h"
#include "Natting.h"
#include "PTP.h"
#include "PrsIf.h"
#include "VirtualInterfaces.h"
#include "Vlan.h"

namespace
{

using apache::thrift::protocol::TBinaryProtocol;
using apache::thrift::protocol::TType;
using apache::thrift::transport::TMemoryBuffer;

struct Field
{
    int16_t id;
    std::string type; // "11", "L11", "M11,12"
    char flag;        // 0, 'o', 'O' or 'r'
};

// Splits a table on whitespace. The id is the text before the first colon and the type the text
// after it, and a final o, O or r is taken off as the flag, so "3:12o" gives id 3, type "12" and
// flag 'o'. Type texts end in a digit, so no type loses a character. An empty table gives no
// fields.
std::vector<Field> ParseFields(std::string const& table)
{
    std::vector<Field> fields;
    std::istringstream in(table);
    std::string token;
    while (in >> token)
    {
        // Value-initialized so that flag stays 0 when the token carries no flag.
        Field field{};
        auto const colon = token.find(':');
        field.id = static_cast<int16_t>(std::stoi(token.substr(0, colon)));
        field.type = token.substr(colon + 1);
        char const last = field.type.back();
        if (last == 'o' || last == 'O' || last == 'r')
        {
            field.flag = last;
            field.type.pop_back();
        }
        fields.push_back(field);
    }
    return fields;
}

// Rebuilds the token without its flag, the same form that FieldsOf reads off the wire, so the
// expected and actual lists compare directly.
std::string Token(Field const& field)
{
    return std::to_string(field.id) + ":" + field.type;
}

TType TypeCode(std::string const& text)
{
    // Table codes are the decimal values of TType, such as 11 for T_STRING.
    return static_cast<TType>(std::stoi(text));
}

// A value of the given type: zero, empty, or a struct {1: {}} (so that a
// record with a required struct field 1 reads it too).
void WriteValue(TBinaryProtocol& out, std::string const& type)
{
    // Containers are written empty but with their element codes, so the reader sees the declared
    // container type without needing any element values.
    if (type[0] == 'L')
    {
        out.writeListBegin(TypeCode(type.substr(1)), 0);
        out.writeListEnd();
        return;
    }
    if (type[0] == 'M')
    {
        auto const comma = type.find(',');
        // For "M11,12" the key code is the text between M and the comma (11), and the value code
        // is the text after it (12).
        out.writeMapBegin(TypeCode(type.substr(1, comma - 1)), TypeCode(type.substr(comma + 1)), 0);
        out.writeMapEnd();
        return;
    }
    switch (TypeCode(type))
    {
    case apache::thrift::protocol::T_BOOL:
        out.writeBool(false);
        break;
    case apache::thrift::protocol::T_BYTE:
        out.writeByte(0);
        break;
    case apache::thrift::protocol::T_I16:
        out.writeI16(0);
        break;
    case apache::thrift::protocol::T_I32:
        out.writeI32(0);
        break;
    case apache::thrift::protocol::T_I64:
        out.writeI64(0);
        break;
    case apache::thrift::protocol::T_STRING:
        out.writeString(std::string());
        break;
    // The inner struct is empty and the outer one closes with its own stop byte after field 1, so
    // the value is complete by itself.
    case apache::thrift::protocol::T_STRUCT:
        out.writeStructBegin("");
        out.writeFieldBegin("", apache::thrift::protocol::T_STRUCT, 1);
        out.writeStructBegin("");
        out.writeFieldStop();
        out.writeStructEnd();
        out.writeFieldEnd();
        out.writeFieldStop();
        out.writeStructEnd();
        break;
    default:
        // An unsupported code records a non-fatal failure and writes no value for that field.
        ADD_FAILURE() << "bad type in table: " << type;
    }
}

// Builds one struct holding every table field in table order, each with a zero or empty value.
// Flags are ignored here, so optional and required fields are all present.
std::shared_ptr<TMemoryBuffer> InputWith(std::vector<Field> const& fields)
{
    auto buffer = std::make_shared<TMemoryBuffer>();
    TBinaryProtocol out(buffer);
    out.writeStructBegin("");
    for (auto const& field : fields)
    {
        // The field header announces only the container kind; the element codes go into the list
        // or map header that WriteValue writes.
        TType const wire = field.type[0] == 'L'   ? apache::thrift::protocol::T_LIST
                           : field.type[0] == 'M' ? apache::thrift::protocol::T_MAP
                                                  : TypeCode(field.type);
        out.writeFieldBegin("", wire, field.id);
        WriteValue(out, field.type);
        out.writeFieldEnd();
    }
    // The stop byte closes the struct, and both read and FieldsOf end there.
    out.writeFieldStop();
    out.writeStructEnd();
    return buffer;
}

// The top-level fields of a written struct, as table tokens.
std::vector<std::string> FieldsOf(std::shared_ptr<TMemoryBuffer> const& buffer)
{
    // Walks the top-level field headers without decoding values. Each field becomes "id:type";
    // containers add their element codes and skip their elements, and any other value is skipped
    // whole.
    std::vector<std::string> tokens;
    TBinaryProtocol in(buffer);
    std::string name;
    in.readStructBegin(name);
    for (;;)
    {
        TType type;
        int16_t id;
        // The binary protocol sends no field names, so name only receives whatever the protocol
        // hands back.
        in.readFieldBegin(name, type, id);
        if (type == apache::thrift::protocol::T_STOP)
        {
            break;
        }
        std::string text = std::to_string(id) + ":";
        if (type == apache::thrift::protocol::T_LIST)
        {
            TType element;
            uint32_t size;
            in.readListBegin(element, size);
            text += "L" + std::to_string(element);
            for (uint32_t i = 0; i < size; ++i)
            {
                in.skip(element);
            }
            in.readListEnd();
        }
        else if (type == apache::thrift::protocol::T_MAP)
        {
            TType key;
            TType value;
            uint32_t size;
            in.readMapBegin(key, value, size);
            text += "M" + std::to_string(key) + "," + std::to_string(value);
            for (uint32_t i = 0; i < size; ++i)
            {
                in.skip(key);
                in.skip(value);
            }
            in.readMapEnd();
        }
        else
        {
            text += std::to_string(type);
            in.skip(type);
        }
        in.readFieldEnd();
        tokens.push_back(text);
    }
    in.readStructEnd();
    // Leftover bytes would mean the writer emitted more than one struct, or that the walk stopped
    // early.
    EXPECT_EQ(0u, buffer->available_read()) << "trailing bytes after the struct";
    return tokens;
}

// A round trip: read a struct carrying every table field, then write it back and list what was
// written. A field the reader dropped, or that the writer sends with another id or type, shows up
// as a mismatch with the table.
template <class T>
std::vector<std::string> WriteAfterReading(std::vector<Field> const& fields)
{
    auto input = InputWith(fields);
    T value;
    TBinaryProtocol in(input);
    value.read(&in);
    // Bytes left after read would mean the reader stopped before the stop byte.
    EXPECT_EQ(0u, input->available_read()) << "read did not consume the whole struct";
    auto output = std::make_shared<TMemoryBuffer>();
    TBinaryProtocol out(output);
    value.write(&out);
    return FieldsOf(output);
}

template <class T>
std::vector<std::string> WriteFresh()
{
    // A default-constructed value, showing which fields a struct sends with nothing assigned.
    T const value;
    auto output = std::make_shared<TMemoryBuffer>();
    TBinaryProtocol out(output);
    value.write(&out);
    return FieldsOf(output);
}

// One record under test: its test name, its field table, and both checks bound to its concrete
// generated type. The bound functions let rows of different types share one vector.
struct StructRow
{
    std::string name;
    std::string fields;
    std::function<std::vector<std::string>(std::vector<Field> const&)> writeAfterReading;
    std::function<std::vector<std::string>()> writeFresh;
};

// Makes a row named NS_T with both helpers instantiated for NS::T. The name becomes the test's
// parameter name, which googletest accepts only as letters, digits and underscores.
#define RECORD(NS, T, FIELDS)                                                                                          \
    StructRow                                                                                                          \
    {                                                                                                                  \
#NS "_" #T, FIELDS, &WriteAfterReading < NS::T>, &WriteFresh < NS::T>                                          \
    }
#define SW(T, FIELDS) RECORD(QorSwitchApi, T, FIELDS)
#define MG(T, FIELDS) RECORD(QorZarnAPI, T, FIELDS)

// Ids ascend within every table, because the written struct is compared token by token in order.
std::vector<StructRow> const g_records = {
    SW(Header_t, "1:11o"),
    SW(Fault_t, "1:8 2:11"),
    SW(IPAddress_t, "1:2 2:11"),
    SW(ConfigFile_t, "1:11 2:8o 3:11o 4:8o 5:11o 6:8o"),
    SW(EthConfig_t, "1:8 2:8 3:8"),
    SW(EthInfo_t, "1:11 2:8 3:8 4:2 5:3 6:8 7:8 8:8 9:8"),
    SW(EthCnt_t, "1:11 2:10 3:10 4:10 5:10 6:10 7:10 8:10 9:10 10:10 11:10 12:10 13:10 14:10 15:10 16:10 "
                 "17:10 18:10 19:10 20:10 21:10 22:10 23:10 24:10 25:10 26:10 27:10 28:10 29:10 30:10 31:10"),
    SW(EthStat_t, "1:11 2:10 3:10"),
    SW(HwDesc_t, "1:3 2:3"),
    SW(IfIpConfig_t, "1:12 2:12 3:12o 4:2o"),
    SW(IfInfo_t, "1:8 2:8 3:6 4:11 5:11 6:L6 7:L11 8:12o"),
    SW(PrsParam_t, "1:2O 2:8O 3:8O 4:2O 5:2O 6:8O"),
    SW(lldpConfig_t, "1:11o 2:11o 3:11o 4:11o 5:8o"),
    SW(lldpInfo_t, "1:11 2:M3,11"),
    SW(McRouteKey_t, "1:12 2:12 3:6"),
    SW(McRoute_t, "1:12 2:L11 3:11o"),
    SW(MirroringSession_t, "1:11 2:11 3:11 4:8"),
    SW(HwInfo_t, "1:8 2:8 3:10 4:8 5:8 6:11"),
    SW(CageInfo_t, "1:3 2:8 3:2 4:11 5:11 6:11"),
    SW(SystemTemperatures_t, "1:8 2:8 3:8 4:8 5:8 6:8 7:8 8:8 9:8 10:8 11:8"),
    SW(Voltages_t, "1:8 2:8 3:8 4:8 5:8 6:8 7:8 8:8"),
    SW(OutFlow_t, "1:12 2:6"),
    SW(InFlow_t, "1:12 2:6 3:12 4:11"),
    SW(NatFlow_t, "1:8 2:12 3:12 4:8o"),
    SW(Nat_t, "1:11 2:11 3:6"),
    SW(NattingInfo_t, "1:L12 2:L12"),
    SW(PTPTimeStamp_t, "1:8 2:10 3:8"),
    SW(PTPConfig_t, "1:3 2:8 3:8 4:L11 5:L11o 6:8o"),
    SW(VlanProp_t, "1:8o"),
    SW(VlanDesc_t, "1:6 2:12 3:L11"),
    MG(IPAddress_t, "1:2 2:11 3:11 4:11o"),
    MG(Guid_t, "1:11"),
    MG(Task_t, "1:12r 2:11 3:10 4:10 5:8 6:3 7:11o"),
    MG(Fault, "1:8 2:11"),
};

#undef SW
#undef MG

// One service call: the table of its args struct, the type text of its success field, and the
// round-trip and fresh checks for both its args and its result struct.
struct CallRow
{
    std::string name;
    std::string args;
    std::string success; // empty for a void method
    std::function<std::vector<std::string>(std::vector<Field> const&)> argsAfterReading;
    std::function<std::vector<std::string>()> argsFresh;
    std::function<std::vector<std::string>(std::vector<Field> const&)> resultAfterReading;
    std::function<std::vector<std::string>()> resultFresh;
};

// Pastes service and method into the generated type names, so Config and Reset give
// Config_Reset_args and Config_Reset_result.
#define CALL(NS, S, M, ARGS, SUCCESS)                                                                                  \
    CallRow                                                                                                            \
    {                                                                                                                  \
#S "_" #M, ARGS, SUCCESS, &WriteAfterReading < NS::S##_##M##_args>, &WriteFresh < NS::S##_##M##_args>,         \
            &WriteAfterReading < NS::S##_##M##_result>, &WriteFresh < NS::S##_##M##_result>                            \
    }
#define SW(S, M, ARGS, SUCCESS) CALL(QorSwitchApi, S, M, ARGS, SUCCESS)
// All these calls belong to the single Management service of the other namespace, so only the
// method varies.
#define MG(M, ARGS, SUCCESS) CALL(QorZarnAPI, Management, M, ARGS, SUCCESS)

// Args tables use the record syntax, and an empty one means a call without arguments. The success
// texts are bare types, which the result test places at field id 0.
std::vector<CallRow> const g_calls = {
    SW(Config, ListConfigFile, "1:12 2:8", "L12"),
    SW(Config, GetCurrentConfig, "1:12", "12"),
    SW(Config, Reset, "1:12", ""),
    SW(Config, LoadConfig, "1:12 2:12", ""),
    SW(Config, LoadFactoryDefault, "1:12", ""),
    SW(Config, SaveRunningConfig2StartUpConfig, "1:12", ""),
    SW(Config, BackupRunningConfig, "1:12 2:12", ""),
    SW(Config, Delete, "1:12 2:12", ""),
    SW(Config, Rename, "1:12 2:12 3:12", ""),
    SW(Config, Copy, "1:12 2:12 3:12", ""),
    SW(Config, SetConfigComment, "1:12 2:12", ""),
    SW(Config, GetConfigComment, "1:12 2:12", "11"),

    SW(GeneralPurpose, GetVersion, "1:12 2:8", "11"),
    SW(GeneralPurpose, GetUniqueId, "1:12", "11"),
    SW(GeneralPurpose, BoardUpdater, "1:12 2:11", ""),
    SW(GeneralPurpose, Reboot, "1:12", ""),
    SW(GeneralPurpose, DumpCurrentConfigToLog, "1:12", ""),
    SW(GeneralPurpose, DumpCurrentConfig, "1:12", "11"),
    SW(GeneralPurpose, GetUserFlags, "1:12", "10"),
    SW(GeneralPurpose, SetUserFlags, "1:12 2:10", ""),

    SW(Ethernet, Configure, "1:12 2:12 3:L11", ""),
    SW(Ethernet, GetEthInfo, "1:12 2:L11", "L12"),
    SW(Ethernet, GetHardwareDesc, "1:12", "L12"),

    SW(Interfaces, GetIfList, "1:12", "L11"),
    SW(Interfaces, GetInfo, "1:12 2:L11", "M11,12"),
    SW(Interfaces, GetCnt, "1:12 2:L11", "M11,15"),
    SW(Interfaces, GetStats, "1:12 2:L11", "M11,15"),
    SW(Interfaces, GetMainMacAddr, "1:12", "11"),
    SW(Interfaces, GetMacAddr, "1:12 2:L11", "M11,11"),
    SW(Interfaces, SetDescription, "1:12 2:11 3:11", ""),
    SW(Interfaces, SetStatus, "1:12 2:L11 3:8", ""),
    SW(Interfaces, SetVID, "1:12 2:L11 3:6", ""),
    SW(Interfaces, SetIpConfig, "1:12 2:11 3:12", ""),
    SW(Interfaces, AddToVlan, "1:12 2:L11 3:6", ""),
    SW(Interfaces, RemoveFromVlan, "1:12 2:L11 3:6", ""),
    SW(Interfaces, Delete, "1:12 2:L11", ""),
    SW(Interfaces, DeleteAll, "1:12", ""),

    SW(PrsIf, Configure, "1:12 2:11 3:11 4:11", ""),
    SW(PrsIf, SetParam, "1:12 2:L11 3:12", ""),
    SW(PrsIf, GetParam, "1:12 2:L11", "M11,12"),
    SW(PrsIf, GetStatus, "1:12 2:L11", "M11,8"),
    SW(PrsIf, ForcePath, "1:12 2:L11 3:8", ""),
    SW(PrsIf, Reset, "1:12 2:L11", ""),

    SW(LagIf, Configure, "1:12 2:11 3:L11", ""),
    SW(VirtualInterfaces, Configure, "1:12 2:11 3:12 4:6", ""),

    SW(LLDP, SetConfig, "1:12 2:12", ""),
    SW(LLDP, GetConfig, "1:12", "12"),
    SW(LLDP, GetInfo, "1:12", "L12"),

    SW(McRoute, Add, "1:12 2:12 3:11 4:2 5:6", ""),
    SW(McRoute, KeepAlive, "1:12 2:L11", ""),
    SW(McRoute, SetDescription, "1:12 2:12 3:11", ""),
    SW(McRoute, DeleteByRoute, "1:12 2:L12 3:11", ""),
    SW(McRoute, DeleteByUserId, "1:12 2:L11", ""),
    SW(McRoute, DeleteAll, "1:12", ""),
    SW(McRoute, GetAllRoutes, "1:12", "L12"),

    SW(Mirroring, Add, "1:12 2:12", ""),
    SW(Mirroring, GetAll, "1:12", "L12"),
    SW(Mirroring, Delete, "1:12 2:11", ""),
    SW(Mirroring, DeleteAll, "1:12", ""),

    SW(HwMonitoring, CageTemperatures, "1:12", "L8"),
    SW(HwMonitoring, FanSpeed, "1:12", "L8"),
    SW(HwMonitoring, PSUVoltage, "1:12", "12"),
    SW(HwMonitoring, PicVersion, "1:12", "11"),
    SW(HwMonitoring, BoardInfo, "1:12", "12"),
    SW(HwMonitoring, SystemTemperatures, "1:12", "12"),
    SW(HwMonitoring, CageStatus, "1:12", "L12"),

    SW(Natting, Add, "1:12 2:12", ""),
    SW(Natting, Delete, "1:12 2:11", ""),
    SW(Natting, AddFlow, "1:12 2:12 3:11 4:2 5:6", ""),
    SW(Natting, DeleteByFlow, "1:12 2:L12 3:11", ""),
    SW(Natting, DeleteByUserId, "1:12 2:L11", ""),
    SW(Natting, DeleteAllFlows, "1:12", ""),
    SW(Natting, DeleteAll, "1:12", ""),
    SW(Natting, KeepAlive, "1:12 2:L11", ""),
    SW(Natting, GetInfos, "1:12", "12"),

    SW(PTP, SetConfig, "1:12 2:12", ""),
    SW(PTP, AddInterfaces, "1:12 2:3 3:L11", ""),
    SW(PTP, RemoveInterfaces, "1:12 2:3 3:L11", ""),
    SW(PTP, DelConfig, "1:12 2:3", ""),
    SW(PTP, GetConfig, "1:12", "L12"),

    SW(Vlan, Add, "1:12 2:6 3:12", ""),
    SW(Vlan, SetProperties, "1:12 2:6 3:12", ""),
    SW(Vlan, Delete, "1:12 2:L6", ""),
    SW(Vlan, DeleteAll, "1:12", ""),
    SW(Vlan, GetDesc, "1:12", "L12"),

    MG(GetVersion, "1:8", "11"),
    MG(InstallFirmware, "1:11 2:8", ""),
    MG(Reboot, "", ""),
    MG(SetIpAddress, "1:12 2:8", ""),
    MG(GetIpAddress, "", "12"),
    MG(RestartNetwork, "", ""),
    MG(SetHostname, "1:11 2:8", ""),
    MG(GetHostname, "", "11"),
    MG(ExtractLog, "1:8", "12"),
    MG(GetTaskIds, "", "L12"),
    MG(GetTask, "1:12", "12"),
    MG(SetTaskAction, "1:12 2:8", "12"),
};

#undef SW
#undef MG
#undef CALL
#undef RECORD

// With freshOnly set, plain optional fields are dropped. Fields flagged 'O' or 'r' stay, because a
// fresh object writes defaulted and required fields.
std::vector<std::string> Tokens(std::vector<Field> const& fields, bool freshOnly)
{
    std::vector<std::string> tokens;
    for (auto const& field : fields)
    {
        if (!freshOnly || field.flag != 'o')
        {
            tokens.push_back(Token(field));
        }
    }
    return tokens;
}

// googletest uses these to print a parameter in failure messages, so a failing row shows its name.
void PrintTo(StructRow const& row, std::ostream* out)
{
    *out << row.name;
}
void PrintTo(CallRow const& row, std::ostream* out)
{
    *out << row.name;
}

class RecordWire : public ::testing::TestWithParam<StructRow>
{
};

TEST_P(RecordWire, EveryFieldTravelsWithItsIdAndType)
{
    auto const fields = ParseFields(GetParam().fields);
    // Every field in the full input must come back, in table order, with its declared id and type.
    EXPECT_EQ(Tokens(fields, false), GetParam().writeAfterReading(fields));
}

TEST_P(RecordWire, FreshRecordWritesAllButUnsetOptionalFields)
{
    auto const fields = ParseFields(GetParam().fields);
    // Plain optional fields start unset on a fresh record and stay off the wire.
    EXPECT_EQ(Tokens(fields, true), GetParam().writeFresh());
}

INSTANTIATE_TEST_SUITE_P(AllRecords, RecordWire, ::testing::ValuesIn(g_records),
                         [](auto const& info) { return info.param.name; });

class CallWire : public ::testing::TestWithParam<CallRow>
{
};

TEST_P(CallWire, ArgumentsTravelWithTheirIdsAndTypes)
{
    // No args table here flags a field, so the full table is expected both after reading and from
    // a fresh struct. An empty table expects nothing but the stop byte.
    auto const fields = ParseFields(GetParam().args);
    EXPECT_EQ(Tokens(fields, false), GetParam().argsAfterReading(fields));
    // Arguments are always written, set or not.
    EXPECT_EQ(Tokens(fields, false), GetParam().argsFresh());
}

TEST_P(CallWire, ResultCarriesSuccessOrTheFault)
{
    CallRow const& row = GetParam();
    // A fault struct at field 1, with no success field, must come back alone for every call.
    std::vector<Field> const exp = ParseFields("1:12");
    EXPECT_EQ(Tokens(exp, false), row.resultAfterReading(exp));
    // A fresh result has neither success nor fault set, so it writes no field at all.
    EXPECT_TRUE(row.resultFresh().empty());
    // Void calls have no success field, so only the fault checks apply to them.
    if (!row.success.empty())
    {
        // Success always uses field id 0, so "0:L12" is built for a call returning a list of
        // structs.
        std::vector<Field> const success = ParseFields("0:" + row.success);
        EXPECT_EQ(Tokens(success, false), row.resultAfterReading(success));
        // Both present: only success goes out.
        std::vector<Field> const both = ParseFields("0:" + row.success + " 1:12");
        EXPECT_EQ(Tokens(success, false), row.resultAfterReading(both));
    }
}

INSTANTIATE_TEST_SUITE_P(AllCalls, CallWire, ::testing::ValuesIn(g_calls),
                         [](auto const& info) { return info.param.name; });

} // namespace
