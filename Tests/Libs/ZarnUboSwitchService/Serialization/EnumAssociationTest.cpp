/*
 * Tests EnumAssociation, a two-way table between a domain enum and a generated enum, using the
 * local Colour and Wire enums. The cases fix how duplicate rows resolve in each direction. They
 * also check how a fallback row catches values that have no row. Without a fallback, a miss in
 * either direction throws a DomainException with InvalidArgument whose text names the table.
 */
#include "Qor/ZarnUboSwitchService/Service/Serialization/Thrift/EnumAssociation.h"

#include <gtest/gtest.h>

#include <cstdint>

namespace
{

using Qor::ZarnUboSwitch::Domain::Dto::ErrorCode;
using Qor::ZarnUboSwitch::Domain::Exception::DomainException;
using Qor::ZarnUboSwitchService::Service::Serialization::Thrift::EnumAssociation;

// Colour has Unknown at -1 and the colours from 0, while Wire has Unknown at 0 and the colours
// from 1, so a lookup that passed the number through unchanged would fail these tests.
enum class Colour : std::int32_t
{
    Unknown = -1,
    Red = 0,
    Green = 1,
    Blue = 2
};

struct Wire
{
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
    // Colour::Red appears twice and its first row wins. The domain map therefore holds two
    // entries, Red and Green. Wire::Blue gets no reverse entry because its row was dropped.
    const EnumAssociation<Colour, Wire::type> table{
        {Colour::Red, Wire::Red}, {Colour::Red, Wire::Blue}, {Colour::Green, Wire::Green}};

    EXPECT_EQ(Wire::Red, table.ToGenerated(Colour::Red));
    EXPECT_EQ(Colour::Red, table.FromGenerated(Wire::Red));
    EXPECT_EQ(2u, table.DomainToGenerated().size());
    EXPECT_EQ(0u, table.GeneratedToDomain().count(Wire::Blue));
}

// Both rows share Wire::Green, so each domain value maps forward to it while the reverse keeps
// Colour::Green (1) over Colour::Blue (2).
TEST(EnumAssociationTest, SharedWireValueMapsBackToTheSmallestDomainValue)
{
    // Listed with the larger domain value first: the reverse map still keeps the smaller one.
    const EnumAssociation<Colour, Wire::type> table{{Colour::Blue, Wire::Green}, {Colour::Green, Wire::Green}};

    EXPECT_EQ(Wire::Green, table.ToGenerated(Colour::Blue));
    EXPECT_EQ(Wire::Green, table.ToGenerated(Colour::Green));
    EXPECT_EQ(Colour::Green, table.FromGenerated(Wire::Green));
}

TEST(EnumAssociationTest, ValueWithoutRowGoesToTheFallbackRow)
{
    const EnumAssociation<Colour, Wire::type> table(
        "Colour", {{Colour::Unknown, Wire::Unknown}, {Colour::Red, Wire::Red}}, Colour::Unknown);

    // 12 and Spare lie in Wire's range but have no row, and 42 is no Colour enumerator; all of
    // them go to the Unknown row given as fallback.
    EXPECT_EQ(Colour::Unknown, table.FromGenerated(static_cast<Wire::type>(12)));
    EXPECT_EQ(Colour::Unknown, table.FromGenerated(Wire::Spare));
    EXPECT_EQ(Wire::Unknown, table.ToGenerated(static_cast<Colour>(42)));
    EXPECT_EQ(Wire::Red, table.ToGenerated(Colour::Red));
}

TEST(EnumAssociationTest, ValueWithoutRowAndNoFallbackThrowsInvalidArgument)
{
    const EnumAssociation<Colour, Wire::type> table("Colour", {{Colour::Red, Wire::Red}});

    // The unary plus turns each captureless lambda into a plain function pointer, so both have one
    // type and can share the initializer list.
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
            // The table name "Colour" given to the constructor must appear in the exception text.
            EXPECT_EQ(ErrorCode::InvalidArgument, exception.Code());
            EXPECT_NE(std::string::npos, std::string(exception.what()).find("Colour")) << exception.what();
        }
    }
}

} // namespace
