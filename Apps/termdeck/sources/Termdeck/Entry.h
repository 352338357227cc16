#pragma once

#include <exception>
#include <iostream>
#include <string>
#include <type_traits>
#include <utility>

#include "QorSwitchApi/Cli/ThriftClient.h"

namespace termdeck
{

// The fixed texts of one switch-API entry.
struct EntryText
{
    std::string title;        // printed after clearing the screen, e.g. "Reset Config\n\n"
    std::string confirmation; // question ending in "(y/n)? "; empty: none asked
    std::string progress;     // e.g. "SendCmd Reset\n"; empty: none printed
    std::string done = "\nDone.\n";
};

// Prints a failure of an entry: a Fault_t as its What text and its code
// name, anything else as its what() text.
void ReportFailure(std::exception const& failure, std::ostream& out);

// True when the operator answered the question with a lower-case "y".
bool Confirmed(std::string const& question);

// Steps of every entry around its own work.
void EntryBegin(std::string const& title);
void OpenConnection();
void EntryEnd(std::string const& done);
void CloseConnection();

// One switch-API menu entry: clear, title, read (false: back to the menu,
// nothing sent), confirm, open, build the wrapper, progress line, call
// (prints its own result; a call returning false leaves without the
// closing line and the key wait), closing line, close, wait for a key.
// A failure anywhere is reported and the entry still closes the
// connection, so a late reply is never taken for the next call's answer.
template <typename Wrapper, typename Read, typename Call>
void RunEntry(EntryText const& text, Read&& read, Call&& call)
{
    bool finish = true;
    try
    {
        EntryBegin(text.title);
        if (!read())
        {
            return;
        }
        if (!text.confirmation.empty() && !Confirmed(text.confirmation))
        {
            return;
        }
        OpenConnection();
        Wrapper wrapper(QorSwitchApi::Cli::thriftCli);
        std::cout << text.progress << std::flush;
        if constexpr (std::is_same_v<decltype(call(wrapper)), bool>)
        {
            finish = call(wrapper);
        }
        else
        {
            call(wrapper);
        }
    }
    catch (std::exception const& failure)
    {
        ReportFailure(failure, std::cout);
    }
    catch (...)
    {
        CloseConnection();
        throw;
    }
    if (finish)
    {
        EntryEnd(text.done);
    }
    else
    {
        CloseConnection();
    }
}

// The same for an entry without inputs.
template <typename Wrapper, typename Call>
void RunEntry(EntryText const& text, Call&& call)
{
    RunEntry<Wrapper>(
        text, [] { return true; }, std::forward<Call>(call));
}

} // namespace termdeck
