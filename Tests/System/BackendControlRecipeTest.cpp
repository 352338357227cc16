// The README's recipe that makes the stand-in backend refuse a reboot, run as
// written: its thrift command makes the Python bindings of the control
// service, and its Python lines drive a real stand-in.

#include <gtest/gtest.h>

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

// The indented code blocks of a Markdown text, without their indentation.
std::vector<std::string> CodeBlocks(std::string const& markdown)
{
    std::vector<std::string> blocks;
    std::string block;
    std::string blankLines;
    bool afterBlank = true;
    for (std::string const& line : Lines(markdown))
    {
        bool const blank = line.find_first_not_of(' ') == std::string::npos;
        if (!blank && line.rfind("    ", 0) == 0 && (afterBlank || !block.empty()))
        {
            block += blankLines + line.substr(4) + "\n";
            blankLines.clear();
        }
        else if (blank)
        {
            if (!block.empty())
                blankLines += "\n";
        }
        else if (!block.empty())
        {
            blocks.push_back(block);
            block.clear();
            blankLines.clear();
        }
        afterBlank = blank;
    }
    if (!block.empty())
        blocks.push_back(block);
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

// Debian's python3, which python3-thrift serves, else the one on PATH, when
// it imports the thrift module; empty otherwise.
std::string PythonWithThrift()
{
    for (char const* candidate : {"/usr/bin/python3", "python3"})
    {
        if (ProcessRunner::Run({candidate, "-c", "import thrift"}, InFolder("/")).Succeeded())
            return candidate;
    }
    return {};
}

} // namespace

TEST(BackendControlRecipe, ReadmeLinesMakeTheStandInRefuseTheNextReboot)
{
    std::string const python = PythonWithThrift();
    if (python.empty())
        GTEST_SKIP() << "no python3 that imports the thrift module (Debian: python3-thrift)";
    auto const blocks = CodeBlocks(ReadWholeFile(QOR_TEST_SOURCE_DIR "/README.md"));
    std::string const generate = BlockWith(blocks, {"thrift -r --gen py", "SwitchBackendControl.thrift"});
    std::string const recipe = BlockWith(blocks, {"from SwitchBackendControl import", "\"Reboot\""});
    ASSERT_FALSE(generate.empty()) << "README.md shows no thrift command for the control service";
    ASSERT_FALSE(recipe.empty()) << "README.md shows no Python lines that refuse GeneralPurpose.Reboot";

    // A top of the tree of its own, which sees the tree's StandIns, so that
    // the bindings land there and not in the source tree.
    TemporaryFolder top;
    std::filesystem::create_directory_symlink(QOR_TEST_SOURCE_DIR "/StandIns", top / "StandIns");
    // The build's thrift compiler first on PATH.
    char const* const inherited = std::getenv("PATH");
    std::string const path =
        std::string("PATH=") + QOR_THRIFT_COMPILER_DIR + ":" + (inherited != nullptr ? inherited : "/usr/bin:/bin");
    auto const generated = ProcessRunner::Run({"/usr/bin/env", path, "/bin/sh", "-ec", generate}, InFolder(top.Path()));
    ASSERT_TRUE(generated.Succeeded()) << generate << generated.output;

    Qor::StandIns::SwitchBackend::SwitchBackendStandIn standIn;
    std::ofstream(top / "recipe.py") << recipe;
    auto const ran = ProcessRunner::Run(
        {"/usr/bin/env", "QOR_MAIN_BACKEND_CONTROL_PORT=" + std::to_string(standIn.ControlPort()), python, "recipe.py"},
        InFolder(top.Path()));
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
