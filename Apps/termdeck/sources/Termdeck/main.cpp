/*
 * Starts the console: command-line options override the stored IP and port, and the Thrift client
 * is set up on them. The main menu then runs until it is quit.
 */
#include "Param.h"
#include "QorSwitchApi/Cli/LogHook.h"
#include "QorSwitchApi/Cli/ThriftClient.h"
#include "Termdeck/CommandLine.h"
#include "Termdeck/MainMenus.h"

int main(int argc, char** argv)
{
    Param& param = Param::Instance();
    auto const settings = termdeck::ParseCommandLine(argc, argv, {param.ip, param.port});
    param.ip = settings.ip;
    param.port = settings.port;

    QorSwitchApi::Cli::Init_Trhift(param.ip, param.port);
    QorSwitchApi::Cli::libthriftDisableGlobalOutput();
    mainMenu();
    return 0;
}
