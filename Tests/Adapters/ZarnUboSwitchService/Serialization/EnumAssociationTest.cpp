/*
 * Tests EnumAssociation, a two-way lookup between a domain enum and a generated enum, and
 * EnumTable, a constant table built from rows whose IsSound check runs at compile time. Both use a
 * small Colour enum and a wire enum numbered one higher. The cases cover a duplicate row for one
 * domain value and a wire value shared by two domain values. They also cover values without a row
 * going to a fallback row, and lookups without a fallback throwing DomainException with
 * InvalidArgument and the table's name in the message.
 */
#include "Qor/ZarnUboSwitchService/Service/Serialization/Thrift/EnumAssociation.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <string>

namespace
{

using Qor::ZarnUboSwitch::Domain::Dto::ErrorCode;
using Qor::ZarnUboSwitch::Domain::Exception::DomainException;
using Qor::ZarnUboSwitchService::Service::Serialization::Thrift::EnumAssociation;

// Unknown sits at -1 and the real values start at 0, so every wire number below is the Colour
// number plus one.
enum class Colour : std::int32_t
{
    Unknown = -1,
    Red = 0,
    Green = 1,
    Blue = 2
};

struct Wire
{
    // The struct holds an unscoped enum named type, the same shape as the generated enums that the
    // converters receive.
    enum type
    {
        Unknown = 0,
        Red = 1,
        Green = 2,
        Blue = 3,
        Spare = 15 // widens the range, so the tests can hold values without a row
    };
};

TEST(EnumAssociationTest, FirstPairForADomainValueWins)
{
    // Red has two rows and the first one is kept. Wire::Blue therefore never enters the reverse
    // map, and the forward map holds only Red and Green.
    const EnumAssociation<Colour, Wire::type> table{
        {Colour::Red, Wire::Red}, {Colour::Red, Wire::Blue}, {Colour::Green, Wire::Green}};

    EXPECT_EQ(Wire::Red, table.ToGenerated(Colour::Red));
    EXPECT_EQ(Colour::Red, table.FromGenerated(Wire::Red));
    EXPECT_EQ(2u, table.DomainToGenerated().size());
    EXPECT_EQ(0u, table.GeneratedToDomain().count(Wire::Blue));
}

TEST(EnumAssociationTest, SharedWireValueMapsBackToTheSmallestDomainValue)
{
    // Listed with the larger domain value first: the reverse map still keeps the smaller one.
    const EnumAssociation<Colour, Wire::type> table{{Colour::Blue, Wire::Green}, {Colour::Green, Wire::Green}};

    // Both Blue and Green go to Wire::Green, so only the reverse direction has to choose between
    // them.
    EXPECT_EQ(Wire::Green, table.ToGenerated(Colour::Blue));
    EXPECT_EQ(Wire::Green, table.ToGenerated(Colour::Green));
    EXPECT_EQ(Colour::Green, table.FromGenerated(Wire::Green));
}

TEST(EnumAssociationTest, ValueWithoutRowGoesToTheFallbackRow)
{
    // Unknown is the fallback, so 12, Spare and Colour 42 have no row and all go to the Unknown
    // pair in their direction.
    const EnumAssociation<Colour, Wire::type> table(
        "Colour", {{Colour::Unknown, Wire::Unknown}, {Colour::Red, Wire::Red}}, Colour::Unknown);

    // 12 is a valid value for Wire::type only because Spare = 15 widens the enum's range to
    // include it.
    EXPECT_EQ(Colour::Unknown, table.FromGenerated(static_cast<Wire::type>(12)));
    EXPECT_EQ(Colour::Unknown, table.FromGenerated(Wire::Spare));
    EXPECT_EQ(Wire::Unknown, table.ToGenerated(static_cast<Colour>(42)));
    EXPECT_EQ(Wire::Red, table.ToGenerated(Colour::Red));
}

TEST(EnumAssociationTest, ValueWithoutRowAndNoFallbackThrowsInvalidArgument)
{
    const EnumAssociation<Colour, Wire::type> table("Colour", {{Colour::Red, Wire::Red}});

    // The unary plus turns each captureless lambda into a plain function pointer, so both lambdas
    // share one type in the initializer list.
    for (const auto& lookup : {+[](const EnumAssociation<Colour, Wire::type>& t) { t.FromGenerated(Wire::Blue); },
                               +[](const EnumAssociation<Colour, Wire::type>& t) { t.ToGenerated(Colour::Blue); }})
    {
        try
        {
            lookup(table);
            ADD_FAILURE() << "no exception";
        }
        catch (const DomainException& exception)
        {
            EXPECT_EQ(ErrorCode::InvalidArgument, exception.Code());
            // The message must name the table, here Colour, so that a failure points to the enum
            // it came from.
            EXPECT_NE(std::string::npos, std::string(exception.what()).find("Colour")) << exception.what();
        }
    }
}

// The constant table, built the way the converters build theirs: rows from a
// value list, paired by name, with one renamed and one left-out wire name.
#define TEST_Colour_VALUES(X) X(Unknown, -1) X(Red, 0) X(Green, 1) X(Blue, 2)

// Blue is redeclared to mean the Green wire value, and Red is given the NoCounterpart type, so the
// row-building macro treats Red as having no wire counterpart.
struct ColourWireNames : Wire
{
    static constexpr type Blue = Green;
    static constexpr Qor::ZarnUboSwitchService::Service::Serialization::Thrift::NoCounterpart Red{};
};

using ColourTable = Qor::ZarnUboSwitchService::Service::Serialization::Thrift::EnumTable<Colour, Wire::type>;

struct ColourPairing
{
    using D = Colour;
    using W = ColourWireNames;
    using Pair = ColourTable::Pair;
    // Each X(name, value) entry becomes one row, so the renamed Blue pairs with Wire::Green and
    // the Red entry gives no row.
    static constexpr Pair pairs[] = {TEST_Colour_VALUES(QOR_ENUM_PAIR_ROW)};
};

TEST(EnumTableTest, PairsByNameWithRenamedAndMissingRows)
{
    constexpr ColourTable table{"Colour", ColourPairing::pairs, Colour::Unknown};
    // static_assert makes an unsound table a compile error rather than a test failure.
    static_assert(table.IsSound());

    EXPECT_EQ(Wire::Green, table.ToGenerated(Colour::Green));
    EXPECT_EQ(Wire::Green, table.ToGenerated(Colour::Blue));
    // Blue and Green share a wire value: it maps back to the smaller domain value.
    EXPECT_EQ(Colour::Green, table.FromGenerated(Wire::Green));
    // Red has no row: both directions go to the fallback row.
    EXPECT_EQ(Wire::Unknown, table.ToGenerated(Colour::Red));
    // Wire::Red also has no row, because the Red entry produced none, so it falls back to Unknown
    // as well.
    EXPECT_EQ(Colour::Unknown, table.FromGenerated(Wire::Red));
    EXPECT_EQ(Colour::Unknown, table.FromGenerated(Wire::Spare));
}

TEST(EnumTableTest, ValueWithoutRowAndNoFallbackThrowsInvalidArgument)
{
    // The same rows with no fallback make Red throw in both directions, with "No Colour
    // counterpart" in the message.
    constexpr ColourTable table{"Colour", ColourPairing::pairs, std::nullopt};

    for (const auto& lookup : {+[](const ColourTable& t) { t.FromGenerated(Wire::Red); },
                               +[](const ColourTable& t) { t.ToGenerated(Colour::Red); }})
    {
        try
        {
            lookup(table);
            ADD_FAILURE() << "no exception";
        }
        catch (const DomainException& exception)
        {
            EXPECT_EQ(ErrorCode::InvalidArgument, exception.Code());
            EXPECT_NE(std::string::npos, std::string(exception.what()).find("No Colour counterpart"))
                << exception.what();
        }
    }
}

TEST(EnumTableTest, TwoRowsForOneDomainValueOrAFallbackWithoutRowAreUnsound)
{
    // twice gives Red two rows, and once has no row for Unknown. Both are unsound, twice without a
    // fallback and once with Unknown as its fallback; once becomes sound when Red, which has a
    // row, is the fallback.
    static constexpr ColourTable::Pair twice[] = {{Colour::Red, Wire::Red}, {Colour::Red, Wire::Blue}};
    static constexpr ColourTable::Pair once[] = {{Colour::Red, Wire::Red}, {Colour::Green, Wire::Green}};
    static_assert(!ColourTable("Colour", twice, std::nullopt).IsSound());
    static_assert(!ColourTable("Colour", once, Colour::Unknown).IsSound());
    static_assert(ColourTable("Colour", once, Colour::Red).IsSound());
    // Every real check here ran at compile time; SUCCEED only records a passing test.
    SUCCEED();
}

} // namespace
