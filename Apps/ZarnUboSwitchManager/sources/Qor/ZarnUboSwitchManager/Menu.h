#pragma once

#include <functional>
#include <iostream>
#include <memory>

#include "Qor/ZarnUboSwitch/Domain/Interfaces/IAppVersion.h"

namespace Qor
{
namespace ZarnUboSwitchManager
{

// The console mode's text menu, one key per input line. The end of input
// counts as "X", so a closed terminal leaves the menu.
class Menu
{
public:
    Menu(std::shared_ptr<ZarnUboSwitch::Domain::Interfaces::IAppVersion> appVersion, std::function<void()> usagePrinter,
         std::istream& input = std::cin);
    ~Menu() = default;

    // Returns when the operator leaves the main menu.
    void Run();

    void MainMenu();
    void SwitchMenu();
    void ClearInput();

    void DisplayMainMenu();
    void DisplayMainMenuCommand();
    void DisplaySwitchMenu();
    void DisplaySwitchMenuCommand();

private:
    // The next key in upper case; 'X' at the end of input.
    char ReadKey();
    // Runs one key's action; a std::runtime_error is reported and the menu goes on.
    void Guarded(std::function<void()> const& action);

    std::shared_ptr<ZarnUboSwitch::Domain::Interfaces::IAppVersion> m_appVersion;
    std::function<void()> m_usagePrinter;
    std::istream& m_input;
};

} // namespace ZarnUboSwitchManager
} // namespace Qor
