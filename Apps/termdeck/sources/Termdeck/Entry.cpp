/*
 * Supplies the steps that RunEntry and the other entry runners use around each switch-API call:
 * clearing and titling, the yes/no question, opening and closing the shared Thrift client's
 * connection, and printing failures.
 */
#include "Termdeck/Entry.h"

#include <stdexcept>

#include "Gui.h"
#include "SwitchApi_types.h"
#include "Terminal.h"

namespace termdeck
{

void ReportFailure(std::exception const& failure, std::ostream& out)
{
    if (auto const* fault = dynamic_cast<QorSwitchApi::Fault_t const*>(&failure))
    {
        out << gui_visible(fault->What) << "\n"
            << "Errno: " << QorSwitchApi::to_string(fault->ErrCode) << std::endl;
        return;
    }
    out << gui_visible(failure.what()) << std::endl;
}

bool Confirmed(std::string const& question)
{
    std::cout << question << std::flush;
    return gui_readKey() == 'y';
}

void EntryBegin(std::string const& title)
{
    gui_clear();
    std::cout << title << std::flush;
}

void OpenConnection()
{
    // Without a client nothing can be opened, so the runner's catch reports this text as the
    // failure.
    if (!QorSwitchApi::Cli::thriftCli)
    {
        throw std::runtime_error("ThriftClient is not connected");
    }
    QorSwitchApi::Cli::thriftCli->Open();
}

void CloseConnection()
{
    if (!QorSwitchApi::Cli::thriftCli)
    {
        return;
    }
    // A failing close is only reported, so EntryEnd still goes on to wait for the key.
    try
    {
        QorSwitchApi::Cli::thriftCli->transport->close();
    }
    catch (std::exception const& failure)
    {
        ReportFailure(failure, std::cout);
    }
}

void EntryEnd(std::string const& done)
{
    std::cout << done << std::flush;
    CloseConnection();
    gui_readKey();
}

} // namespace termdeck
