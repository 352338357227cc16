/*
 * Runs the console-mode text menu, reading keys from an input stream and writing through the
 * shared OutputStream. Run enters the main-menu loop. Each pass shows a prompt, reads one
 * upper-cased key per line, and runs that key's action inside Guarded. A std::runtime_error is
 * therefore printed and the loop goes on. S enters a nested switch-menu loop that returns to the
 * main menu on X. V prints the version, and H calls the injected usage printer.
 */
#include "Qor/ZarnUboSwitchManager/Menu.h"

#include <cctype>
#include <limits>
#include <stdexcept>

#include "Qor/RedirectOutput/OutputStream.h"
#include "Qor/ZarnUboSwitchManager/PrintVersion.h"

namespace Qor
{
namespace ZarnUboSwitchManager
{

namespace
{

std::ostream& Out()
{
    // All menu output goes to the OutputStream's stream, which may be the redirected output file.
    return OutputStream::Instance().GetOutputStream();
}

void EndLine()
{
    // Flushing after every line makes each prompt visible before the blocking read.
    Out() << '\n' << std::flush;
}

void WriteLine(char const* text)
{
    Out() << text;
    EndLine();
}

} // namespace

Menu::Menu(std::shared_ptr<ZarnUboSwitch::Domain::Interfaces::IAppVersion> appVersion,
           std::function<void()> usagePrinter, std::istream& input)
    : m_appVersion(std::move(appVersion)),
      m_usagePrinter(std::move(usagePrinter)),
      m_input(input)
{
}

void Menu::Run()
{
    MainMenu();
}

void Menu::ClearInput()
{
    // Error and end-of-file flags are cleared first, because ignore does nothing on a failed
    // stream.
    m_input.clear();
    // The rest of the line is discarded, so typing "sx" counts as S alone.
    m_input.ignore(std::numeric_limits<std::streamsize>::max(), '\n');
}

char Menu::ReadKey()
{
    auto const key = m_input.get();
    // End of input is noted before ClearInput resets the stream state.
    bool const ended = key == std::char_traits<char>::eof();
    ClearInput();
    // On a closed input every later read also ends, so the switch menu and then the main menu both
    // receive X and return.
    if (ended)
        return 'X';
    // The cast to unsigned char keeps toupper defined for bytes above 127.
    return static_cast<char>(std::toupper(static_cast<unsigned char>(key)));
}

void Menu::Guarded(std::function<void()> const& action)
{
    try
    {
        action();
    }
    catch (std::runtime_error const& error)
    {
        // Only std::runtime_error is caught; any other exception leaves the menu.
        Out() << error.what();
        EndLine();
    }
}

void Menu::MainMenu()
{
    DisplayMainMenu();
    for (;;)
    {
        DisplayMainMenuCommand();
        char const key = ReadKey();
        // X is handled before Guarded, so leaving the menu never runs an action.
        if (key == 'X')
            return;
        Guarded(
            [&]
            {
                switch (key)
                {
                case 'S':
                    SwitchMenu();
                    break;
                case 'V':
                    // A new PrintVersion is built for each V key and reports through the shared
                    // version object.
                    PrintVersion(m_appVersion).Print();
                    break;
                case 'H':
                    m_usagePrinter();
                    break;
                case ' ':
                case '\0':
                    DisplayMainMenu();
                    break;
                default:
                    break;
                }
            });
    }
}

void Menu::SwitchMenu()
{
    DisplaySwitchMenu();
    for (;;)
    {
        DisplaySwitchMenuCommand();
        char const key = ReadKey();
        if (key == 'X')
            return;
        Guarded(
            [&]
            {
                // Only space or NUL redraws the menu; every other key is ignored and the prompt
                // repeats.
                if (key == ' ' || key == '\0')
                    DisplaySwitchMenu();
            });
    }
}

void Menu::DisplayMainMenu()
{
    EndLine();
    WriteLine("<S/s> Switch Menu");
    WriteLine("<H/h> Print Usage");
    WriteLine("<V/v> Print Version");
}

void Menu::DisplayMainMenuCommand()
{
    EndLine();
    WriteLine("<X/x> To eXit From Application, <Space> To Display Menu: ");
}

void Menu::DisplaySwitchMenu()
{
    // The switch menu lists no entries and prints only a blank line.
    EndLine();
}

void Menu::DisplaySwitchMenuCommand()
{
    EndLine();
    WriteLine("<X/x> To eXit From This Menu, <Space> To Display Menu: ");
}

} // namespace ZarnUboSwitchManager
} // namespace Qor
