/*
 * Tests the base Command's lifecycle and the small value types around it. Release is covered with
 * a null callback and with throwing ones; Abort must run AbortImpl before the status becomes
 * Completed; destroying a command does not release it. The status converter must be one shared
 * table. StringAssociation keeps only the first pair for a value, and unknown names give the
 * default. CommandReply maps codes to statuses, and each CommandParams draws its own ticket while
 * copies are independent.
 */
#include "Qor/ZarnUboSwitch/Domain/Manager/Commands/Command.h"
#include "Qor/ZarnUboSwitch/Domain/Manager/Commands/CommandParams.h"
#include "Qor/ZarnUboSwitch/Domain/Manager/Commands/CommandReply.h"
#include "Qor/ZarnUboSwitch/Domain/Manager/StringAssociation.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace
{

using namespace Qor::ZarnUboSwitch::Domain;
using Manager::Commands::Command;
using Manager::Commands::CommandParams;
using Manager::Commands::CommandReply;

// Minimal concrete command: it takes the base constructors, and its Execute returns the current
// status without changing it.
class BareCommand : public Command
{
public:
    using Command::Command;
    Status Execute() noexcept override { return GetStatus(); }
    int aborts = 0;

protected:
    // Counts the calls, so a test can check that Abort calls this exactly once.
    void AbortImpl() override
    {
        // Abort sets Completed only after this.
        EXPECT_EQ(GetStatus(), NotStarted);
        ++aborts;
    }
};

// Neither a null callback nor one throwing a standard exception or an int escapes Release. calls
// == 1 shows the throwing callback did run.
TEST(CommandTest, ReleaseSwallowsAnEmptyCallbackAndOneThatThrows)
{
    BareCommand empty(Common::Guid::Generate(), nullptr);
    EXPECT_NO_THROW(empty.Release());

    int calls = 0;
    BareCommand throwing(Common::Guid::Generate(),
                         [&calls]
                         {
                             ++calls;
                             throw std::runtime_error("callback failed");
                         });
    EXPECT_NO_THROW(throwing.Release());
    BareCommand throwingOther(Common::Guid::Generate(), [] { throw 1; });
    EXPECT_NO_THROW(throwingOther.Release());
    EXPECT_EQ(calls, 1);
}

TEST(CommandTest, AbortRunsAbortImplThenCompletes)
{
    const Common::Guid ticket = Common::Guid::Generate();
    BareCommand command(ticket, nullptr);
    EXPECT_EQ(command.GetStatus(), Command::NotStarted);
    EXPECT_EQ(command.GetTicket(), ticket);
    command.Abort();
    EXPECT_EQ(command.aborts, 1);
    EXPECT_EQ(command.GetStatus(), Command::Completed);
}

TEST(CommandTest, DestroyingAnUnreleasedCommandDoesNotRunItsCallback)
{
    int calls = 0;
    {
        BareCommand command(Common::Guid::Generate(), [&calls] { ++calls; });
    }
    EXPECT_EQ(calls, 0);
}

// Every call returns the same object. Lookup is case-sensitive: an unknown name gives NotStarted,
// and an unknown value gives an empty string.
TEST(CommandTest, StatusConverterNamesTheFourStatesAndIsOneTable)
{
    const auto& converter = Command::StatusConverter();
    EXPECT_EQ(&converter, &Command::StatusConverter());
    EXPECT_EQ(converter.ToString(Command::Pending), "Pending");
    EXPECT_EQ(converter.ToString(Command::NotStarted), "NotStarted");
    EXPECT_EQ(converter.FromString("Completed"), Command::Completed);
    EXPECT_EQ(converter.FromString("Queued"), Command::Queued);
    EXPECT_EQ(converter.FromString("completed"), Command::NotStarted);
    EXPECT_EQ(converter.ToString(static_cast<Command::Status>(9)), "");
}

// The later pair of Red is dropped, so "Rouge" is unknown and gives the default Blue. "Gr" is
// found as its own key, not as a prefix of "Green". The empty name gives the default.
TEST(CommandTest, StringAssociationKeepsTheFirstPairOfAValueAndOrdersNamesByBytes)
{
    enum class Colour
    {
        Red,
        Green,
        Blue
    };
    Common::StringAssociation<Colour> table(
        {{Colour::Red, "Red"}, {Colour::Green, "Gr"}, {Colour::Red, "Rouge"}, {Colour::Blue, "Green"}}, Colour::Blue);
    EXPECT_EQ(table.ToString(Colour::Red), "Red");
    EXPECT_EQ(table.FromString("Rouge"), Colour::Blue); // the second pair of Red was dropped: default
    EXPECT_EQ(table.FromString("Gr"), Colour::Green);   // a prefix is its own key
    EXPECT_EQ(table.FromString("Green"), Colour::Blue);
    EXPECT_EQ(table.FromString(""), Colour::Blue);
}

// A new reply holds status 0, code 3 and an empty message. Code 0 gives status 2, code 3 gives
// status 0, and codes 1, 4 and -7 give status 3. Each call replaces the code and the message and
// leaves the ticket alone.
TEST(CommandTest, OutcomeRuleSetsStatusFromTheCode)
{
    const Common::Guid ticket = Common::Guid::Generate();
    CommandReply reply(ticket);
    EXPECT_EQ(reply.Status, 0);
    EXPECT_EQ(reply.Code, 3);
    EXPECT_EQ(reply.Message, "");
    struct Row
    {
        std::int32_t code;
        std::int32_t status;
    };
    for (Row row : {Row{0, 2}, Row{1, 3}, Row{3, 0}, Row{4, 3}, Row{-7, 3}})
    {
        // Starting from success shows that code 3 sets status 0, not "leaves it".
        reply.SetOutcome(0, "");
        reply.SetOutcome(row.code, "text");
        EXPECT_EQ(reply.Status, row.status) << row.code;
        EXPECT_EQ(reply.Code, row.code);
        EXPECT_EQ(reply.Message, "text");
        EXPECT_EQ(reply.Ticket, ticket);
    }
}

// Each default-built params draws its own non-empty ticket. A copy keeps the ticket, but its token
// does not change when the source's token does.
TEST(CommandTest, NewParamsDrawATicketAndCopiesAreDeep)
{
    CommandParams first;
    CommandParams second;
    EXPECT_FALSE(first.Ticket.IsEmpty());
    EXPECT_NE(first.Ticket, second.Ticket);
    first.Header.Token = std::string("token");
    CommandParams copy = first;
    first.Header.Token = std::string("changed");
    EXPECT_EQ(copy.Header.Token.ThisRef(), "token");
    EXPECT_EQ(copy.Ticket, first.Ticket);
}

} // namespace
