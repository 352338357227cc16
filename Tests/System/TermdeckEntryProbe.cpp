// A console with two entries built on the shared entry pattern, for the
// pseudo-terminal tests: "r" runs DummyService.Run after a confirmation,
// "g" reads the VLANs. Arguments: <address> <port> <receive time-out ms>.
#include <cstdlib>
#include <iostream>
#include <memory>
#include <vector>

#include "CMenu.h"
#include "QorSwitchApi/Cli/LogHook.h"
#include "QorSwitchApi/Cli/ThriftClient.h"
#include "QorSwitchApi/Cli/ZarnIpDummyService.h"
#include "QorSwitchApi/Cli/ZarnIpVlan.h"
#include "Termdeck/Entry.h"

using namespace QorSwitchApi::Cli;

namespace
{

// Entry for "r". It passes RunEntry a title, a y/n question and a progress line, and also the call
// to make on the ZarnIpDummyService.
void RunDummy()
{
    termdeck::RunEntry<ZarnIpDummyService>({"Run Dummy\n\n", "Run it (y/n)? ", "SendCmd Run\n"},
                                           [](ZarnIpDummyService& dummy) { dummy.Run(); });
}

void GetVlans()
{
    // Unlike RunDummy, the question text here is empty and a fourth text, "Done.\n", is passed.
    termdeck::RunEntry<ZarnIpVlan>({"Get Vlans\n\n", "", "SendCmd GetDesc\n", "Done.\n"},
                                   [](ZarnIpVlan& vlan)
                                   {
                                       // Only the number of descriptions returned is printed, not
                                       // their contents.
                                       std::vector<QorSwitchApi::VlanDesc_t> vlans;
                                       vlan.GetDesc(vlans);
                                       std::cout << "Vlans: " << vlans.size() << std::endl;
                                   });
}

} // namespace

int main(int argc, char** argv)
{
    // Exactly three arguments are required; any other count prints the usage line and exits with 2
    // before a client is made.
    if (argc != 4)
    {
        std::cerr << "usage: termdeck-entry-probe <address> <port> <receive time-out ms>" << std::endl;
        return 2;
    }
    // Sets the global thriftCli before any entry can run. The third argument fills the third field
    // of ThriftTimeout_t, and the other fields are fixed at 1000, 1000 and 1. std::atoi yields 0
    // for text that is not a number.
    thriftCli =
        std::make_shared<ThriftClient>(argv[1], static_cast<uint16_t>(std::atoi(argv[2])),
                                       ThriftTimeout_t{1000, 1000, static_cast<uint32_t>(std::atoi(argv[3])), 1});
    libthriftDisableGlobalOutput();
    CMenu menu;
    menu.setTitle("Entry Probe");
    menu.addSeparator();
    menu.addItem('r', " r ", "Run Dummy", RunDummy);
    menu.addItem('g', " g ", "Get Vlans", GetVlans);
    // 27 is the Esc key code. No callback is given for quitting.
    menu.addQuit(27, " Esc ", "Quit", nullptr);
    menu.show();
    return 0;
}
