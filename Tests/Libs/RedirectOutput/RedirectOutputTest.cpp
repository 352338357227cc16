/*
 * Tests RedirectOutput, which points a given stdio stream at a log file, reports the file's size
 * and splits it by renaming it to a .bak backup and starting a new file headed by a block of
 * banners. The fixture hands it a stream opened on /dev/null, so what the tests print lands in the
 * log file. Print flushes after each write so that ReadFile sees the text at once. Other cases
 * cover failed renames and opens, and the OutputStream singleton.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <iostream>
#include <regex>
#include <sys/stat.h>

#include "Qor/RedirectOutput/OutputStream.h"
#include "Qor/RedirectOutput/RedirectOutput.h"
#include "Support/TestSupport.h"

using Qor::RedirectOutput::BannerProviders;
using Qor::RedirectOutput::RedirectOutput;
using QorTest::Exists;
using QorTest::ReadFile;
using QorTest::WriteFile;

namespace
{

// Banner provider returning fixed text, so the block written after a split is predictable.
class TextBanner : public Qor::BannerProvider::IBannerProvider
{
public:
    explicit TextBanner(std::string text)
        : m_text(std::move(text))
    {
    }
    std::string GetBanner() override { return m_text; }

private:
    std::string m_text;
};

// Width of the dashed lines that open and close the banner block.
std::string const Dashes96(96, '-');

// The redirection works on a stream of its own here, so descriptor 1 of the
// test runner stays as it is; one test in the worker tests uses the real
// standard output inside a child process.
class RedirectOutputTest : public ::testing::Test
{
protected:
    // The tests hand this stream to RedirectOutput, which makes it write into the log path; the
    // fixture closes it at the end.
    RedirectOutputTest()
        : m_stream(std::fopen("/dev/null", "w"))
    {
    }
    ~RedirectOutputTest() override { std::fclose(m_stream); }

    void Print(std::string const& text)
    {
        std::fputs(text.c_str(), m_stream);
        std::fflush(m_stream);
    }

    QorTest::TempDir m_dir;
    // Declared after m_dir, so the temporary directory already exists when these paths are built.
    std::string const m_path = m_dir / "out.log";
    std::string const m_backup = m_dir / "out.log.bak";
    FILE* m_stream;
};

} // namespace

TEST_F(RedirectOutputTest, StartContinuesAnExistingFileWithoutBanner)
{
    WriteFile(m_path, "earlier run\n");
    RedirectOutput output(m_path.c_str(), m_stream);
    Print("this run\n");
    EXPECT_EQ(ReadFile(m_path), "earlier run\nthis run\n");
    // The 12 bytes kept from the earlier run plus the 9 written now give 21.
    EXPECT_EQ(output.Size(), 21);
}

TEST_F(RedirectOutputTest, SplitsOnlyAboveTheLimitAndStartsTheNewFileWithTheBanners)
{
    RedirectOutput output(
        m_path.c_str(), m_stream,
        BannerProviders{std::make_shared<TextBanner>("first"), std::make_shared<TextBanner>("second")});
    Print("0123456789");
    // Ten bytes are not above a limit of 10, so nothing splits; at a limit of 9 they are, and the
    // old content moves to the backup.
    EXPECT_FALSE(output.Split(10));
    EXPECT_FALSE(Exists(m_backup));
    EXPECT_TRUE(output.Split(9));
    EXPECT_EQ(ReadFile(m_backup), "0123456789");
    std::string const block = Dashes96 + "\nfirst\nsecond\n" + Dashes96 + "\n";
    EXPECT_EQ(ReadFile(m_path), block);
    Print("more");
    EXPECT_EQ(ReadFile(m_path), block + "more");

    // Only one backup: after the second split it holds the second-last file.
    EXPECT_TRUE(output.Split(0));
    EXPECT_EQ(ReadFile(m_backup), block + "more");
    EXPECT_EQ(ReadFile(m_path), block);
}

TEST_F(RedirectOutputTest, WithoutProvidersTheBlockHoldsTheTimeLine)
{
    RedirectOutput output(m_path.c_str(), m_stream);
    Print("x");
    ASSERT_TRUE(output.Split(0));
    // The middle line is 35 dashes, a space, a 24-character ctime-style time, a space and 35
    // dashes, which makes 96 characters like the others.
    std::regex const expected(Dashes96 + "\n-{35} [A-Z][a-z]{2} [A-Z][a-z]{2} [ 0-9][0-9] [0-9:]{8} [0-9]{4} -{35}\n" +
                              Dashes96 + "\n");
    EXPECT_TRUE(std::regex_match(ReadFile(m_path), expected)) << ReadFile(m_path);
}

TEST_F(RedirectOutputTest, NegativeLimitSplitsEvenAnEmptyFile)
{
    RedirectOutput output(m_path.c_str(), m_stream);
    // A limit of -1 is below the size of even an empty file, so the split happens.
    EXPECT_TRUE(output.Split(-1));
    EXPECT_TRUE(Exists(m_backup));
}

TEST_F(RedirectOutputTest, FailedRenameSkipsTheSplitAndKeepsTheCurrentFile)
{
    RedirectOutput output(m_path.c_str(), m_stream);
    Print("precious output\n");
    // A non-empty directory at the backup path makes renaming the log onto it fail.
    ASSERT_EQ(::mkdir(m_backup.c_str(), 0755), 0);
    WriteFile(m_backup + "/occupied", "");
    EXPECT_FALSE(output.Split(0));
    Print("still here\n");
    EXPECT_EQ(ReadFile(m_path), "precious output\nstill here\n");
}

TEST_F(RedirectOutputTest, FailedOpenKeepsTheOldOutput)
{
    std::string const previous = m_dir / "previous";
    // The stream first writes to previous. Once RedirectOutput fails to open a path in a missing
    // directory, the stream must keep writing there, with size 0 and no split or redirect
    // possible.
    ASSERT_NE(std::freopen(previous.c_str(), "w", m_stream), nullptr);
    std::string const unreachable = m_dir / "missing/out.log";
    RedirectOutput output(unreachable.c_str(), m_stream);
    Print("kept\n");
    EXPECT_EQ(ReadFile(previous), "kept\n");
    EXPECT_EQ(output.Size(), 0);
    EXPECT_FALSE(output.Split(-1));
    EXPECT_FALSE(output.Redirect(unreachable.c_str(), "w", m_stream));
    Print("again\n");
    EXPECT_EQ(ReadFile(previous), "kept\nagain\n");
}

TEST(OutputStream, IsStandardOutputWithoutAPath)
{
    // Instance is a singleton, and with no path set the stream it gives is std::cout.
    auto& instance = Qor::ZarnUboSwitchManager::OutputStream::Instance();
    EXPECT_EQ(&instance, &Qor::ZarnUboSwitchManager::OutputStream::Instance());
    EXPECT_EQ(&instance.GetOutputStream(), &std::cout);
    EXPECT_EQ(&instance(), &std::cout);
}
