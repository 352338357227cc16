// The README's recipe that makes the stand-in backend refuse a reboot, run as
// written: its shell lines make the Python bindings in a temporary folder, and
// its Python lines, fed to /usr/bin/python3, drive a real stand-in.

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "Qor/StandIns/SwitchBackend/Control/SwitchBackendStandIn.h"
#include "Qor/SystemTools/ProcessRunner.h"
#include "QorSwitchApi/GeneralPurpose.h"
#include "Support/ManagerProcess.h"
#include "Support/SwitchClients.h"

using namespace QorSystemTest;
using Qor::SystemTools::ProcessOptions;
using Qor::SystemTools::ProcessRunner;

namespace
{

// The indented code blocks of a Markdown text (at the top level or in a list
// item), each without the indentation its lines share.
std::vector<std::string> CodeBlocks(std::string const& markdown)
{
    std::vector<std::string> blocks;
    std::vector<std::string> block;
    auto const flush = [&]
    {
        if (block.empty())
            return;
        std::size_t shared = std::string::npos;
        for (std::string const& line : block)
        {
            if (!line.empty())
                shared = std::min(shared, line.find_first_not_of(' '));
        }
        std::string text;
        for (std::string const& line : block)
            text += (line.empty() ? line : line.substr(shared)) + "\n";
        while (text.size() > 1 && text.compare(text.size() - 2, 2, "\n\n") == 0)
            text.pop_back();
        blocks.push_back(text);
        block.clear();
    };
    bool afterBlank = true;
    // The indentation of the text the block is in (a list item's).
    std::size_t around = 0;
    for (std::string const& line : Lines(markdown))
    {
        bool const blank = line.find_first_not_of(' ') == std::string::npos;
        std::size_t const indentation = blank ? 0 : line.find_first_not_of(' ');
        if (!blank && indentation >= around + 4 && (afterBlank || !block.empty()))
            block.push_back(line);
        else if (blank && !block.empty())
            block.emplace_back();
        else if (!blank)
        {
            flush();
            // A list item's text begins after its marker.
            std::size_t const marker = line.find_first_of(' ', indentation);
            bool const item =
                marker != std::string::npos &&
                (line.compare(indentation, 2, "- ") == 0 ||
                 (std::isdigit(static_cast<unsigned char>(line[indentation])) && line[marker - 1] == '.'));
            around = item ? marker + 1 : indentation;
        }
        afterBlank = blank;
    }
    flush();
    return blocks;
}

// The first block that holds every one of the texts; empty when none does.
std::string BlockWith(std::vector<std::string> const& blocks, std::vector<std::string> const& texts)
{
    for (std::string const& block : blocks)
    {
        bool all = true;
        for (std::string const& text : texts)
            all = all && block.find(text) != std::string::npos;
        if (all)
            return block;
    }
    return {};
}

ProcessOptions InFolder(std::string const& folder)
{
    ProcessOptions options;
    options.workingDirectory = folder;
    options.deadline = std::chrono::seconds(60);
    return options;
}

// The recipes run Debian's python3, which python3-thrift serves.
bool PythonWithThrift()
{
    return ProcessRunner::Run({"/usr/bin/python3", "-c", "import thrift"}, InFolder("/")).Succeeded();
}

} // namespace

TEST(BackendControlRecipe, ReadmeLinesMakeTheStandInRefuseTheNextReboot)
{
    if (!PythonWithThrift())
        GTEST_SKIP() << "/usr/bin/python3 does not import the thrift module (Debian: python3-thrift)";
    auto const blocks = CodeBlocks(ReadWholeFile(QOR_TEST_SOURCE_DIR "/README.md"));
    std::string const generate = BlockWith(blocks, {"thrift -r --gen py", "SwitchBackendControl.thrift"});
    std::string const recipe = BlockWith(blocks, {"from SwitchBackendControl import", "\"Reboot\""});
    ASSERT_FALSE(generate.empty()) << "README.md shows no thrift command for the control service";
    ASSERT_FALSE(recipe.empty()) << "README.md shows no Python lines that refuse GeneralPurpose.Reboot";

    // A top of the tree of its own, which sees the tree's IDL files, and the
    // build's thrift compiler first on PATH. The bindings go into a folder
    // the lines make and name in GEN.
    TemporaryFolder top;
    for (char const* folder : {"Idl", "StandIns"})
        std::filesystem::create_directory_symlink(std::string(QOR_TEST_SOURCE_DIR "/") + folder, top / folder);
    char const* const inherited = std::getenv("PATH");
    std::string const path =
        std::string("PATH=") + QOR_THRIFT_COMPILER_DIR + ":" + (inherited != nullptr ? inherited : "/usr/bin:/bin");
    auto const generated = ProcessRunner::Run(
        {"/usr/bin/env", path, "/bin/bash", "-ec", generate + "printf 'GEN=%s\\n' \"$GEN\"\n"}, InFolder(top.Path()));
    ASSERT_TRUE(generated.Succeeded()) << generate << generated.output;
    std::string const gen = generated.output.substr(generated.output.rfind("GEN=") + 4);
    std::string const folder = gen.substr(0, gen.find('\n'));
    ASSERT_TRUE(std::filesystem::is_directory(folder + "/SwitchBackendControl")) << generated.output;
    // Nothing lands in the tree.
    EXPECT_FALSE(std::filesystem::exists(top / "gen-py"));

    Qor::StandIns::SwitchBackend::SwitchBackendStandIn standIn;
    auto const ran = ProcessRunner::Run({"/usr/bin/env", "GEN=" + folder,
                                         "QOR_MAIN_BACKEND_CONTROL_PORT=" + std::to_string(standIn.ControlPort()),
                                         "/bin/bash", "-ec", recipe},
                                        InFolder(top.Path()));
    std::filesystem::remove_all(folder);
    ASSERT_TRUE(ran.Succeeded()) << recipe << ran.output;

    // The next reboot is refused with the declared fault, the one after it answered.
    auto const reboot = [&]
    {
        ServiceConnection<QorSwitchApi::GeneralPurposeClient> connection(standIn.Port(), "GeneralPurpose");
        connection->Reboot(QorSwitchApi::Header_t());
    };
    EXPECT_THROW(reboot(), QorSwitchApi::Fault_t);
    EXPECT_NO_THROW(reboot());
    auto const calls = standIn.Control().Calls("GeneralPurpose", "Reboot");
    ASSERT_EQ(calls.size(), 2u);
    EXPECT_EQ(calls[0].outcome, "scripted fault");
    EXPECT_EQ(calls[1].outcome, "answered");
}
