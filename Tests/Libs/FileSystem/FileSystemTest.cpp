/*
 * Exercises Qor::FileSystem's static helpers on real files inside a per-test temporary directory.
 * It covers type tests with and without following symbolic links, directory creation, and copying,
 * including its failure and self-copy cases. It also covers WriteAll under short and interrupted
 * writes, and the recursive deletions with patterns, links, missing paths and trees too deep for
 * one path string. Failing calls are checked for both the false result and the errno they leave.
 */
#include <gtest/gtest.h>

#include <cerrno>
#include <deque>
#include <fcntl.h>
#include <pthread.h>
#include <regex>
#include <signal.h>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>

#include "Qor/FileSystem/FileSystem.h"
#include "Support/TestSupport.h"

using Qor::FileSystem::FileSystem;
using QorTest::Exists;
using QorTest::ReadFile;
using QorTest::WriteFile;

namespace
{

class FileSystemTest : public ::testing::Test
{
protected:
    std::string Path(std::string const& name) const { return m_dir / name; }
    // Returns a C string that must stay valid while the call uses it. std::deque::push_back never
    // moves existing elements, so pointers from earlier calls stay good for the whole test.
    char const* P(std::string const& name)
    {
        m_paths.push_back(Path(name));
        return m_paths.back().c_str();
    }
    void MakeDirectory(std::string const& name) { ASSERT_EQ(::mkdir(Path(name).c_str(), 0755), 0) << name; }
    void MakeFile(std::string const& name, std::string const& content = "x") { WriteFile(Path(name), content); }
    void MakeLink(std::string const& target, std::string const& name)
    {
        ASSERT_EQ(::symlink(target.c_str(), Path(name).c_str()), 0) << name;
    }

    QorTest::TempDir m_dir;
    std::deque<std::string> m_paths;
};

} // namespace

TEST_F(FileSystemTest, TypeTestsFollowLinksExceptIsLink)
{
    MakeFile("file");
    MakeDirectory("dir");
    MakeLink(Path("file"), "toFile");
    MakeLink(Path("dir"), "toDir");
    // The target is never created, so this link dangles: only IsLink sees it, because IsFile and
    // IsDirectory follow it to nothing.
    MakeLink(Path("missing"), "dangling");
    struct Case
    {
        char const* name;
        bool isFile, isDirectory, isLink;
    };
    // Each row gives the expected IsFile, IsDirectory and IsLink results for one name.
    Case const cases[] = {
        {"file", true, false, false}, {"dir", false, true, false},      {"toFile", true, false, true},
        {"toDir", false, true, true}, {"dangling", false, false, true}, {"missing", false, false, false},
    };
    for (auto const& c : cases)
    {
        EXPECT_EQ(FileSystem::IsFile(P(c.name)), c.isFile) << c.name;
        EXPECT_EQ(FileSystem::IsDirectory(P(c.name)), c.isDirectory) << c.name;
        EXPECT_EQ(FileSystem::IsLink(P(c.name)), c.isLink) << c.name;
    }
}

TEST_F(FileSystemTest, CreateDirectoryAndDeleteFile)
{
    EXPECT_TRUE(FileSystem::CreateDirectory(P("new")));
    EXPECT_TRUE(FileSystem::IsDirectory(P("new")));
    // errno is cleared so the EEXIST below can only come from the second CreateDirectory.
    errno = 0;
    EXPECT_FALSE(FileSystem::CreateDirectory(P("new")));
    EXPECT_EQ(errno, EEXIST);

    MakeFile("gone");
    EXPECT_TRUE(FileSystem::DeleteFile(P("gone")));
    EXPECT_FALSE(Exists(Path("gone")));
    // Deleting a file that is already gone is a failure reported as ENOENT.
    EXPECT_FALSE(FileSystem::DeleteFile(P("gone")));
    EXPECT_EQ(errno, ENOENT);
}

TEST_F(FileSystemTest, CreateDirectoriesMakesEveryMissingPart)
{
    EXPECT_TRUE(FileSystem::CreateDirectories(P("a/b/c")));
    EXPECT_TRUE(FileSystem::IsDirectory(P("a/b/c")));
    // Calling again on an existing tree succeeds; a trailing slash and an empty path are also
    // accepted.
    EXPECT_TRUE(FileSystem::CreateDirectories(P("a/b/c")));
    EXPECT_TRUE(FileSystem::CreateDirectories(P("a/b/d/")));
    EXPECT_TRUE(FileSystem::IsDirectory(P("a/b/d")));
    EXPECT_TRUE(FileSystem::CreateDirectories(""));

    MakeFile("a/plain");
    errno = 0;
    // A plain file in the middle of the path stops creation with ENOTDIR, and nothing is made
    // beneath it.
    EXPECT_FALSE(FileSystem::CreateDirectories(P("a/plain/sub")));
    EXPECT_EQ(errno, ENOTDIR);
    EXPECT_FALSE(Exists(Path("a/plain/sub")));
}

TEST_F(FileSystemTest, CopyFileReplacesTheWholeDestination)
{
    // The embedded NUL and explicit length 11 require a byte-count copy. The 10000-byte
    // destination would keep a tail of z's if it were not truncated.
    MakeFile("source", std::string("short\0bytes", 11));
    MakeFile("destination", std::string(10000, 'z'));
    EXPECT_TRUE(FileSystem::CopyFile(P("source"), P("destination")));
    EXPECT_EQ(ReadFile(Path("destination")), std::string("short\0bytes", 11));

    MakeFile("empty", "");
    EXPECT_TRUE(FileSystem::CopyFile(P("empty"), P("copyOfEmpty")));
    EXPECT_TRUE(FileSystem::IsFile(P("copyOfEmpty")));
    EXPECT_EQ(ReadFile(Path("copyOfEmpty")), "");

    // 3 * 65536 + 17 = 196625 bytes crosses several 64 KiB boundaries plus a partial tail. The i *
    // 7 pattern makes misplaced blocks differ.
    std::string big(3 * 65536 + 17, '\0');
    for (std::size_t i = 0; i < big.size(); ++i)
        big[i] = static_cast<char>(i * 7);
    MakeFile("big", big);
    EXPECT_TRUE(FileSystem::CopyFile(P("big"), P("bigCopy")));
    EXPECT_EQ(ReadFile(Path("bigCopy")), big);
}

TEST_F(FileSystemTest, CopyFileFailuresAreReportedAndLeaveNoPartialTarget)
{
    errno = 0;
    // A missing source fails with ENOENT and must not create the target.
    EXPECT_FALSE(FileSystem::CopyFile(P("missing"), P("target")));
    EXPECT_EQ(errno, ENOENT);
    EXPECT_FALSE(Exists(Path("target")));

    MakeFile("source", std::string(100000, 'a'));
    errno = 0;
    // /dev/full opens but every write fails with ENOSPC. The device node must still exist
    // afterwards, so the cleanup of a failed target must not unlink it.
    EXPECT_FALSE(FileSystem::CopyFile(P("source"), "/dev/full"));
    EXPECT_EQ(errno, ENOSPC);
    struct stat device;
    ASSERT_EQ(::stat("/dev/full", &device), 0);
    EXPECT_TRUE(S_ISCHR(device.st_mode)) << "the device must never be removed";

    // A source that opens but cannot be read: the truncated target goes.
    MakeDirectory("unreadable");
    MakeFile("old", "old content");
    errno = 0;
    // A directory opens for reading, but reading it gives EISDIR. The already truncated "old"
    // target is then removed.
    EXPECT_FALSE(FileSystem::CopyFile(P("unreadable"), P("old")));
    EXPECT_EQ(errno, EISDIR);
    EXPECT_FALSE(Exists(Path("old")));

    // A destination whose parent directory does not exist fails with ENOENT.
    EXPECT_FALSE(FileSystem::CopyFile(P("source"), P("noDirectory/target")));
    EXPECT_EQ(errno, ENOENT);
}

TEST_F(FileSystemTest, WriteAllGoesOnAfterShortAndInterruptedWrites)
{
    // Without SA_RESTART a signal cuts a write blocked on the full pipe short,
    // or interrupts it before the first byte.
    struct sigaction action
    {
    };
    struct sigaction previous
    {
    };
    // sa_flags is zero from the value-initialisation, so there is no SA_RESTART. The empty handler
    // makes a blocked write return early or fail with EINTR.
    action.sa_handler = [](int) {};
    sigemptyset(&action.sa_mask);
    // The previous action is saved so it can be restored after the writer is joined.
    ASSERT_EQ(::sigaction(SIGUSR1, &action, &previous), 0);
    int ends[2];
    ASSERT_EQ(::pipe(ends), 0);

    // 1 MiB is far more than a pipe buffers, so the writer blocks many times and each block can be
    // interrupted.
    std::string data(1 << 20, '\0');
    for (std::size_t i = 0; i < data.size(); ++i)
        data[i] = static_cast<char>(i * 13);
    bool written = false;
    std::thread writer(
        [&]
        {
            written = FileSystem::WriteAll(ends[1], data.data(), data.size());
            ::close(ends[1]);
        });
    std::string received;
    char buffer[4096];
    for (;;)
    {
        ::pthread_kill(writer.native_handle(), SIGUSR1);
        ssize_t const n = ::read(ends[0], buffer, sizeof buffer);
        if (n < 0 && errno == EINTR)
            continue;
        // Zero means end of file after the writer closes its end; any other error also ends the
        // loop.
        if (n <= 0)
            break;
        received.append(buffer, static_cast<std::size_t>(n));
    }
    writer.join();
    ::close(ends[0]);
    ::sigaction(SIGUSR1, &previous, nullptr);
    EXPECT_TRUE(written);
    EXPECT_EQ(received.size(), data.size());
    // Compared with == so that a failure does not print a megabyte of bytes.
    EXPECT_TRUE(received == data);

    // A zero-length write succeeds without using the descriptor, even -1; one byte to -1 fails
    // with EBADF.
    EXPECT_TRUE(FileSystem::WriteAll(-1, nullptr, 0));
    errno = 0;
    EXPECT_FALSE(FileSystem::WriteAll(-1, "x", 1));
    EXPECT_EQ(errno, EBADF);
}

TEST_F(FileSystemTest, CopyFileOntoItselfKeepsTheContent)
{
    MakeFile("self", "precious");
    MakeLink(Path("self"), "alias");
    errno = 0;
    // Copying a file onto itself is refused with EINVAL rather than truncating it. Copying through
    // a symbolic link to the same file is also refused, and the content survives both attempts.
    EXPECT_FALSE(FileSystem::CopyFile(P("self"), P("self")));
    EXPECT_EQ(errno, EINVAL);
    EXPECT_FALSE(FileSystem::CopyFile(P("self"), P("alias")));
    EXPECT_EQ(ReadFile(Path("self")), "precious");
}

TEST_F(FileSystemTest, DeleteAllFilesEmptiesATreeAndDeleteDirectoriesRemovesIt)
{
    MakeDirectory("top");
    MakeFile("top/a");
    MakeDirectory("top/sub");
    MakeFile("top/sub/b");
    MakeDirectory("top/sub/deeper");
    MakeFile("top/sub/deeper/c");
    MakeDirectory("top/emptySub");

    // The recursive delete removes every file and sub-directory, but the top directory itself
    // stays.
    EXPECT_TRUE(FileSystem::DeleteAllFiles(P("top"), true));
    EXPECT_TRUE(FileSystem::IsDirectory(P("top")));
    EXPECT_TRUE(std::filesystem::is_empty(Path("top")));

    MakeDirectory("top/again");
    MakeFile("top/again/x");
    // DeleteDirectories removes the top directory as well.
    EXPECT_TRUE(FileSystem::DeleteDirectories(P("top")));
    EXPECT_FALSE(Exists(Path("top")));
}

TEST_F(FileSystemTest, PatternSelectsWholeNamesAndKeepsTheRest)
{
    MakeDirectory("logs");
    MakeFile("logs/one.log");
    MakeFile("logs/keep.txt");
    MakeDirectory("logs/old");
    MakeFile("logs/old/two.log");
    MakeFile("logs/old/keep.bin");
    MakeDirectory("logs/onlyLogs");
    MakeFile("logs/onlyLogs/three.log");

    // The pattern must match a whole name. onlyLogs disappears because it held only matching
    // files, while old stays because keep.bin remains in it.
    EXPECT_TRUE(FileSystem::DeleteAllFiles(P("logs"), ".*\\.log", true));
    EXPECT_FALSE(Exists(Path("logs/one.log")));
    EXPECT_FALSE(Exists(Path("logs/old/two.log")));
    EXPECT_FALSE(Exists(Path("logs/onlyLogs")));
    EXPECT_TRUE(Exists(Path("logs/keep.txt")));
    EXPECT_TRUE(Exists(Path("logs/old/keep.bin")));

    // A pattern that only matches part of a name selects nothing.
    EXPECT_TRUE(FileSystem::DeleteAllFiles(P("logs"), "\\.txt", false));
    EXPECT_TRUE(Exists(Path("logs/keep.txt")));

    // An invalid pattern throws std::regex_error before anything is deleted.
    EXPECT_THROW(FileSystem::DeleteAllFiles(P("logs"), "([unclosed", true), std::regex_error);
    EXPECT_TRUE(Exists(Path("logs/keep.txt")));
}

TEST_F(FileSystemTest, NonRecursiveDeletionStopsAtASubDirectory)
{
    MakeDirectory("flat");
    MakeDirectory("flat/sub");
    MakeFile("flat/sub/inner");
    MakeFile("flat/file");
    // Without recursion, a sub-directory makes the call fail, and the file inside it is kept.
    EXPECT_FALSE(FileSystem::DeleteAllFiles(P("flat"), false));
    EXPECT_TRUE(Exists(Path("flat/sub/inner")));
    // A pattern that leaves the sub-directory out lets it pass.
    MakeFile("flat/file");
    // With a pattern matching only "file", the sub-directory is not selected, so the call
    // succeeds.
    EXPECT_TRUE(FileSystem::DeleteAllFiles(P("flat"), "file", false));
    EXPECT_FALSE(Exists(Path("flat/file")));
}

TEST_F(FileSystemTest, DeletionNeverFollowsSymbolicLinks)
{
    MakeDirectory("outside");
    MakeFile("outside/precious");
    MakeFile("outsideFile", "keep");
    MakeDirectory("work");
    MakeDirectory("work/sub");
    MakeLink(Path("outside"), "work/linkToDirectory");
    MakeLink(Path("outside"), "work/sub/nestedLink");
    MakeLink(Path("outsideFile"), "work/linkToFile");

    // Links are removed as links: neither the directory nor the file they point to is touched.
    EXPECT_TRUE(FileSystem::DeleteAllFiles(P("work"), true));
    EXPECT_TRUE(std::filesystem::is_empty(Path("work")));
    EXPECT_EQ(ReadFile(Path("outside/precious")), "x");
    EXPECT_EQ(ReadFile(Path("outsideFile")), "keep");

    MakeLink(Path("outside"), "linkAsTop");
    errno = 0;
    // A link given as the top directory is refused with ENOTDIR, so its target's contents stay.
    EXPECT_FALSE(FileSystem::DeleteDirectories(P("linkAsTop")));
    EXPECT_EQ(errno, ENOTDIR);
    EXPECT_TRUE(Exists(Path("outside/precious")));
}

TEST_F(FileSystemTest, DeletionOfMissingOrNonDirectoryPathsFails)
{
    MakeFile("plain");
    // A missing top fails with ENOENT and a plain file fails with ENOTDIR; the plain file is not
    // removed.
    EXPECT_FALSE(FileSystem::DeleteAllFiles(P("missing"), true));
    EXPECT_EQ(errno, ENOENT);
    EXPECT_FALSE(FileSystem::DeleteAllFiles(P("plain"), true));
    EXPECT_EQ(errno, ENOTDIR);
    EXPECT_FALSE(FileSystem::DeleteDirectories(P("missing")));
    EXPECT_TRUE(Exists(Path("plain")));
}

TEST_F(FileSystemTest, TreesDeeperThanAPathBufferAreRemoved)
{
    MakeDirectory("deep");
    // The tree is built with openat and mkdirat relative to a descriptor. The full path is 30
    // levels of 201 bytes, about 6030 bytes, beyond Linux's 4096-byte PATH_MAX, so it could never
    // be passed as one string.
    int fd = ::open(Path("deep").c_str(), O_RDONLY | O_DIRECTORY);
    std::string const name(200, 'n');
    for (int level = 0; level < 30; ++level)
    { // about 6000 bytes of path
        ASSERT_EQ(::mkdirat(fd, name.c_str(), 0755), 0);
        int const next = ::openat(fd, name.c_str(), O_RDONLY | O_DIRECTORY);
        ::close(fd);
        // Only the deepest directory's descriptor is kept open as the loop descends.
        fd = next;
    }
    ::close(::openat(fd, "leaf", O_WRONLY | O_CREAT, 0644));
    ::close(fd);
    EXPECT_TRUE(FileSystem::DeleteDirectories(P("deep")));
    EXPECT_FALSE(Exists(Path("deep")));
}
