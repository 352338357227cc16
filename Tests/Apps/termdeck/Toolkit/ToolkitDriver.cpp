// Runs toolkit screens for the pseudo-terminal tests:
//   toolkit-driver menu
//   toolkit-driver ktx <board address> <archive folder>

#include "CMenu.h"
#include "Gui.h"
#include "KtxCmd.h"
#include "Param.h"
#include "PortTypes_types.h"

#include "Terminal.h"

#include <csignal>
#include <cstring>
#include <sys/wait.h>
#include <termios.h>
#include <thread>
#include <unistd.h>
#include <iostream>
#include <string>

namespace
{
// The menu the pty tests expect, item for item. The order of the add calls is the order on screen.
void demoMenu()
{
    CMenu menu;
    menu.setTitle("Demo - Main Menu");
    menu.addSeparator();
    menu.addItem('a', "First a", [] { std::cout << "ran first a" << std::endl; });
    // A second item on 'a'; the tests expect only the first one to run.
    menu.addItem('a', "Second a", [] { std::cout << "ran second a" << std::endl; });
    // 'b' without text and 'c' without a handler; the tests expect neither to be drawn or
    // reachable.
    menu.addItem('b', nullptr, [] {});
    menu.addItem('c', "No handler", nullptr);
    menu.addTxt("Readers:");
    menu.addItem('i', "Read int",
                 []
                 {
                     // 42 is outside the range 0 to 1, so the printed value shows whether the
                     // reader wrote it.
                     int value = 42;
                     std::cout << "Value: " << std::flush;
                     const bool stored = gui_readInt(value, 0, 1);
                     std::cout << "stored=" << stored << " value=" << value << std::endl;
                     // Holds the result on screen until a key arrives; the tests send 'k'.
                     gui_readKey();
                 });
    menu.addItem('l', "Loop read",
                 []
                 {
                     int value = 42;
                     const bool stored = gui_loopReadInt(value, 0, 5, "Count");
                     std::cout << "stored=" << stored << " value=" << value << std::endl;
                     gui_readKey();
                 });
    menu.addItem('g', "Ip config",
                 []
                 {
                     QorSwitchApi::IfIpConfig_t config;
                     // The flag asks for the gateway as well; the tests answer three prompts and
                     // expect set=1.
                     const bool read = gui_readIpConfig(config, true);
                     std::cout << "read=" << read << " ip=" << config.Ip.Address << " mask=" << config.Mask.Address
                               << " gateway=" << config.Gateway.Address << " set=" << config.__isset.Gateway
                               << std::endl;
                     gui_readKey();
                 });
    menu.addItem('s', "Sub menu",
                 []
                 {
                     CMenu sub;
                     sub.setTitle("Demo - Sub Menu");
                     sub.addQuit('q', "Back", [] { std::cout << "leaving sub" << std::endl; });
                     sub.show();
                 });
    menu.addSeparator();
    // 27 is the Esc key code; this entry ends show() and so the driver.
    menu.addQuit(27, "Esc", "Quit", nullptr);
    menu.show();
}
// A child waits in a key read and is terminated; the shared terminal must be
// back in line mode with echo afterwards.
int signalDuringKeyRead()
{
    const pid_t child = ::fork();
    if (child < 0)
        return 1;
    if (child == 0)
    {
        // Blocks in a key read until the parent terminates it; _exit is reached only if a key
        // arrives.
        getch();
        ::_exit(0);
    }
    termios during{};
    // Polls for up to 100 × 20 ms = 2 s until canonical mode is off, which is the sign that the
    // child is inside its key read. If that never happens, raw-during prints 0.
    for (int i = 0; i < 100; ++i)
    {
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
        ::tcgetattr(STDIN_FILENO, &during);
        if ((during.c_lflag & ICANON) == 0)
            break;
    }
    ::kill(child, SIGTERM);
    int status = 0;
    ::waitpid(child, &status, 0);
    termios after{};
    ::tcgetattr(STDIN_FILENO, &after);
    // The pty test expects "raw-during=1 signaled=15 canonical-after=1 echo-after=1".
    std::cout << "raw-during=" << ((during.c_lflag & ICANON) == 0)
              << " signaled=" << (WIFSIGNALED(status) ? WTERMSIG(status) : 0)
              << " canonical-after=" << ((after.c_lflag & ICANON) != 0)
              << " echo-after=" << ((after.c_lflag & ECHO) != 0) << std::endl;
    return 0;
}
} // namespace

int main(int argc, char** argv)
{
    if (argc >= 2 && std::strcmp(argv[1], "signal") == 0)
        return signalDuringKeyRead();
    if (argc >= 2 && std::strcmp(argv[1], "menu") == 0)
        demoMenu();
    else if (argc >= 4 && std::strcmp(argv[1], "ktx") == 0)
    {
        // ktx mode needs both the board address and the archive folder, hence argc >= 4.
        Param::Instance().ip = argv[2];
        KtxCmd::setArchiveFolder(argv[3]);
        KtxCmd::mainMenu();
    }
    else
        return 2;
    // Printed only after a menu returns normally; unknown arguments return 2 without it.
    std::cout << "closed" << std::endl;
    return 0;
}
