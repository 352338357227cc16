// What the job writes of its own: lines queued while the output takes none
// (a full pipe, a terminal stopped with Ctrl-S), those past the bound dropped
// and counted; the end of a program's output as the job shows it; and no
// file of the run folder opened through a link.

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <pty.h>
#include <termios.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <stdexcept>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Qor/StandIns/MainJob/FileText.h"
#include "Qor/StandIns/MainJob/JobPrograms.h"
#include "Qor/StandIns/MainJob/OutputQueue.h"
#include "Support/WaitUntil.h"

using Qor::StandIns::MainJob::LastLineIn;
using Qor::StandIns::MainJob::OutputQueue;
using Qor::StandIns::MainJob::Tail;

namespace
{

// What the descriptor holds now.
std::string Drain(int fd)
{
    std::string text;
    char chunk[4096];
    for (ssize_t got; (got = ::read(fd, chunk, sizeof chunk)) > 0;)
        text.append(chunk, static_cast<std::size_t>(got));
    return text;
}

// A file's text, as anyone reads it.
std::string Text(std::string const& path)
{
    std::ifstream in(path);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

std::string Numbered(std::size_t first, std::size_t count)
{
    std::string lines;
    for (std::size_t line = first; line < first + count; ++line)
        lines += "line " + std::to_string(line) + "\n";
    return lines;
}

} // namespace

TEST(MainJobOutput, AFullPipeHoldsTheLinesAndTheBoundDropsTheRest)
{
    int ends[2];
    ASSERT_EQ(::pipe2(ends, O_CLOEXEC | O_NONBLOCK), 0);
    // Full to the brim, through the test's own end.
    std::string const filler(4096, '.');
    std::size_t filled = 0;
    for (ssize_t written; (written = ::write(ends[1], filler.data(), filler.size())) > 0;)
        filled += static_cast<std::size_t>(written);
    // The queue's copy of the writing end blocks nothing, though the test's
    // end is made blocking again.
    ::fcntl(ends[1], F_SETFL, 0);
    {
        OutputQueue queue(ends[1]);
        std::size_t const pushed = OutputQueue::MaxLines + 44;
        for (std::size_t line = 0; line < pushed; ++line)
            queue.Push("line " + std::to_string(line));
        EXPECT_FALSE(queue.Empty());
        EXPECT_EQ(Drain(ends[0]).size(), filled);
        // Output flows again: the lines held, then one line for the rest.
        std::string shown;
        for (int round = 0; round < 1000 && !queue.Empty(); ++round)
        {
            queue.Flush();
            shown += Drain(ends[0]);
        }
        EXPECT_TRUE(queue.Empty());
        EXPECT_EQ(shown, Numbered(0, OutputQueue::MaxLines) +
                             "(44 lines of the job's output dropped while the output took none)\n");
        // Later lines go out at once.
        queue.Push("after");
        EXPECT_EQ(Drain(ends[0]), "after\n");
    }
    ::close(ends[0]);
    ::close(ends[1]);
}

TEST(MainJobOutput, ATerminalStoppedWithCtrlSHoldsTheLinesUntilCtrlQ)
{
    int master = -1, terminal = -1;
    ASSERT_EQ(::openpty(&master, &terminal, nullptr, nullptr, nullptr), 0);
    termios settings{};
    ASSERT_EQ(::tcgetattr(terminal, &settings), 0);
    settings.c_iflag |= IXON;
    settings.c_oflag &= ~static_cast<tcflag_t>(OPOST);
    ASSERT_EQ(::tcsetattr(terminal, TCSANOW, &settings), 0);
    ::fcntl(master, F_SETFL, O_NONBLOCK);
    {
        OutputQueue queue(terminal);
        queue.Push("before");
        EXPECT_EQ(Drain(master), "before\n");
        // Ctrl-S, as typed; the terminal takes it a moment later, and from
        // then on the lines wait.
        ASSERT_EQ(::write(master, "\x13", 1), 1);
        std::size_t pushed = 0;
        std::string shown;
        ASSERT_TRUE(QorTest::WaitUntil(
            [&]
            {
                queue.Push("line " + std::to_string(pushed++));
                shown += Drain(master);
                return !queue.Empty();
            },
            std::chrono::seconds(10)));
        for (std::size_t more = 0; more < 3; ++more)
            queue.Push("line " + std::to_string(pushed++));
        EXPECT_FALSE(queue.Empty());
        // Ctrl-Q: the lines follow, in order.
        ASSERT_EQ(::write(master, "\x11", 1), 1);
        EXPECT_TRUE(QorTest::WaitUntil(
            [&]
            {
                queue.Flush();
                shown += Drain(master);
                return queue.Empty() && shown == Numbered(0, pushed);
            },
            std::chrono::seconds(10)))
            << shown;
    }
    ::close(master);
    ::close(terminal);
}

TEST(MainJobOutput, TheEndOfAFileIsShownWithinItsBounds)
{
    struct Case
    {
        char const* what;
        std::string text;
        std::vector<std::string> shown;
        bool cut;
    };
    std::string const wide(2000, 'w');
    std::string many;
    for (int line = 0; line < 20; ++line)
        many += "output " + std::to_string(line) + "\n";
    std::vector<Case> const cases = {
        {"a few short lines", "one\ntwo\n", {"one", "two"}, false},
        {"more lines than shown: the last ones",
         many,
         {"output 8", "output 9", "output 10", "output 11", "output 12", "output 13", "output 14", "output 15",
          "output 16", "output 17", "output 18", "output 19"},
         true},
        {"a long line is cut", "short\n" + wide + "\n", {"short", std::string(509, 'w') + "..."}, true},
        {"control characters are escaped", "a\rb\x1b[2Jc\td\n", {"a\\rb\\x1b[2Jc\td"}, false},
        {"many long lines: within the bytes",
         std::string() + wide + "\n" + wide + "\n" + wide + "\n" + wide + "\n" + wide + "\n" + wide + "\n" + wide +
             "\n" + wide + "\n" + wide + "\n",
         std::vector<std::string>(7, std::string(509, 'w') + "..."), true},
    };
    std::string const file = ::testing::TempDir() + "/tail-" + std::to_string(::getpid());
    for (Case const& test : cases)
    {
        SCOPED_TRACE(test.what);
        std::ofstream(file, std::ios::trunc) << test.text;
        bool cut = false;
        EXPECT_EQ(Tail(file, 12, 4096, cut), test.shown);
        EXPECT_EQ(cut, test.cut);
    }
    // The end of a line longer than what is read.
    std::ofstream(file, std::ios::trunc) << std::string(3000000, 'x');
    bool cut = false;
    auto const shown = Tail(file, 12, 4096, cut);
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0], "..." + std::string(509, 'x'));
    EXPECT_TRUE(cut);
    std::filesystem::remove(file);
}

// The manager's closing line, also when the manager moved its output file
// aside once more after writing it.
TEST(MainJobOutput, TheLastLineIsFoundInTheFileOrTheOneMovedAside)
{
    struct Case
    {
        char const* what;
        char const* file;
        char const* aside; // nullptr: none
        char const* found;
    };
    std::string const file = ::testing::TempDir() + "/closing-" + std::to_string(::getpid()) + ".out";
    for (Case const& test : {Case{"in the file", "start\n--- The End With Exit Code: (0) ---\n", nullptr,
                                  "--- The End With Exit Code: (0) ---"},
                             Case{"only in the file moved aside", "", "calls\n--- The End With Exit Code: (0) ---\n",
                                  "--- The End With Exit Code: (0) ---"},
                             Case{"the file's own first", "--- The End With Exit Code: (1) ---\n",
                                  "--- The End With Exit Code: (0) ---\n", "--- The End With Exit Code: (1) ---"},
                             Case{"in neither", "calls\n", "start\n", ""}})
    {
        SCOPED_TRACE(test.what);
        std::ofstream(file, std::ios::trunc) << test.file;
        std::filesystem::remove(file + ".bak");
        if (test.aside)
            std::ofstream(file + ".bak") << test.aside;
        EXPECT_EQ(LastLineIn({file, file + ".bak"}, "--- The End With Exit Code"), test.found);
    }
    std::filesystem::remove(file);
    std::filesystem::remove(file + ".bak");
}

TEST(MainJobOutput, AnOutputThatCannotBeOpenedAnewGetsNoCopyThatCouldWait)
{
    // A named pipe whose reader has gone cannot be opened anew for writing
    // (ENXIO); a copy of the descriptor itself would block.
    std::string const fifo = std::filesystem::temp_directory_path() / ("fifo-" + std::to_string(::getpid()));
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    int const reader = ::open(fifo.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    int const writer = ::open(fifo.c_str(), O_WRONLY | O_CLOEXEC);
    ASSERT_GE(reader, 0);
    ASSERT_GE(writer, 0);
    ::close(reader);
    EXPECT_EQ(Qor::StandIns::MainJob::NonBlockingCopy(writer), -1);
    OutputQueue queue(writer);
    queue.Push("nobody reads this");
    EXPECT_TRUE(queue.Empty());
    ::close(writer);
    ::unlink(fifo.c_str());
}

TEST(MainJobOutput, TheJobsLogKeepsEveryLineWithinItsBound)
{
    std::string const folder = std::filesystem::temp_directory_path() / ("job-log-" + std::to_string(::getpid()));
    std::filesystem::create_directories(folder);
    int ends[2];
    ASSERT_EQ(::pipe2(ends, O_CLOEXEC | O_NONBLOCK), 0);
    {
        // The output closed by its reader: the log takes every line all the
        // same.
        OutputQueue queue(ends[1], folder + "/job.log", 4096);
        queue.Close();
        for (int line = 0; line < 500; ++line)
            queue.Push("line " + std::to_string(line));
    }
    EXPECT_EQ(Drain(ends[0]), "");
    ::close(ends[0]);
    ::close(ends[1]);
    std::string const log = Qor::StandIns::MainJob::ReadFile(folder + "/job.log");
    std::string const moved = Qor::StandIns::MainJob::ReadFile(folder + "/job.log.bak");
    EXPECT_LE(log.size(), 4096u + 16);
    EXPECT_LE(moved.size(), 4096u + 16);
    EXPECT_EQ(log.substr(log.size() - 9), "line 499\n");
    // The moved file ends with the line before the log's first.
    auto const last = Qor::StandIns::MainJob::Lines(moved).back();
    auto const first = Qor::StandIns::MainJob::Lines(log).front();
    EXPECT_EQ(std::stoi(first.substr(5)), std::stoi(last.substr(5)) + 1) << last << " / " << first;
    std::filesystem::remove_all(folder);
}

TEST(MainJobOutput, ACheckAskingAnotherCommandEndsTheOneUnderWay)
{
    using Qor::StandIns::MainJob::CheckCommand;
    std::string const folder = std::filesystem::temp_directory_path() / ("check-" + std::to_string(::getpid()));
    std::filesystem::create_directories(folder);
    CheckCommand command;
    EXPECT_FALSE(command.Run({"/bin/sh", "-c", "sleep 600"}, folder + "/slow.out").has_value());
    EXPECT_TRUE(command.Running());
    // The status that comes is the walk's own, never the slow one's.
    std::optional<int> status;
    std::vector<std::string> const walk = {"/bin/sh", "-c", "echo walked; exit 3"};
    ASSERT_TRUE(QorTest::WaitUntil(
        [&]
        {
            status = command.Run(walk, folder + "/walk.out");
            return status.has_value();
        },
        std::chrono::seconds(30), std::chrono::milliseconds(10)));
    EXPECT_TRUE(WIFEXITED(*status) && WEXITSTATUS(*status) == 3);
    EXPECT_EQ(Qor::StandIns::MainJob::ReadFile(folder + "/walk.out"), "walked\n");
    EXPECT_FALSE(command.Running());
    std::filesystem::remove_all(folder);
}

// The run folder may be another user's, who may plant links there: no file of
// it is ever opened through one, and what a link points to stays as it was.
TEST(MainJobOutput, NoFileOfTheRunFolderIsOpenedThroughALink)
{
    namespace fs = std::filesystem;
    using namespace Qor::StandIns::MainJob;
    std::string const folder = fs::temp_directory_path() / ("links-" + std::to_string(::getpid()));
    std::string const run = folder + "/run", target = folder + "/target", elsewhere = folder + "/elsewhere";
    struct Planted
    {
        char const* what;
        char const* name; // the file opened, below the run folder
        std::function<void(std::string const& path)> plant;
    };
    Planted const planted[] = {
        {"a symbolic link to a file", "job.log", [&](std::string const& path) { fs::create_symlink(target, path); }},
        {"a link to a file that is not there yet", "job.log",
         [&](std::string const& path)
         {
             fs::remove(target);
             fs::create_symlink(target, path);
         }},
        {"a hard link to a file", "job.log", [&](std::string const& path) { fs::create_hard_link(target, path); }},
        {"a folder that is a symbolic link", "snmp/snmpd.conf",
         [&](std::string const&) { fs::create_directory_symlink(elsewhere, run + "/snmp"); }},
    };
    // Each opener: true when it refused the file.
    struct Opener
    {
        char const* what;
        std::function<bool(std::string const& path)> refuses;
    };
    auto const throws = [](auto open)
    {
        try
        {
            open();
        }
        catch (std::runtime_error const& error)
        {
            return std::string(error.what()).find(" is a link or not a plain file") != std::string::npos;
        }
        return false;
    };
    Opener const openers[] = {
        {"the job's log", [&](std::string const& path) { return throws([&] { JobLog(path, 4096).Append("x"); }); }},
        {"a program's output", [&](std::string const& path) { return throws([&] { OutputFile(path, 4096); }); }},
        {"a file the job writes", [&](std::string const& path) { return throws([&] { WriteFile(path, "x\n"); }); }},
        {"a check's output",
         [&](std::string const& path) {
             return throws([&] { CheckCommand().Run({"/bin/echo", "x"}, path); });
         }},
        {"a file the job reads", [&](std::string const& path) { return ReadFile(path).empty(); }},
    };
    for (Planted const& plant : planted)
    {
        for (Opener const& opener : openers)
        {
            SCOPED_TRACE(std::string(opener.what) + " as " + plant.what);
            fs::remove_all(folder);
            fs::create_directories(run);
            fs::create_directories(elsewhere);
            std::ofstream(target) << "kept\n";
            std::ofstream(elsewhere + "/snmpd.conf") << "kept\n";
            std::string const path = run + "/" + plant.name;
            plant.plant(path);
            EXPECT_TRUE(opener.refuses(path));
            EXPECT_EQ(fs::exists(target) ? Text(target) : "", fs::exists(target) ? "kept\n" : "");
            EXPECT_EQ(Text(elsewhere + "/snmpd.conf"), "kept\n");
        }
    }
    // A folder the job makes is refused as a link too, and nothing is made
    // where it points.
    fs::remove_all(folder);
    fs::create_directories(run);
    fs::create_directories(elsewhere);
    fs::create_directory_symlink(elsewhere, run + "/snmp");
    EXPECT_THROW(MakeFolder(run + "/snmp"), std::runtime_error);
    EXPECT_THROW(MakeFolder(run + "/snmp/master"), std::runtime_error);
    EXPECT_FALSE(fs::exists(elsewhere + "/master"));
    fs::remove_all(folder);
}
