/*
 * Checks how a board update file is chosen and installed: BoardUpdaterFactory picks an updater by
 * the end of the file name, and the updaters either go through the backend or run the updater, ps,
 * tar and unzip programs. The fixture replaces the updater and ps with StandIn scripts that record
 * their arguments, points the temporary folder at a TempDir of its own, and puts every test file
 * under `files`. Tests call Install (Create then Update) or Failure, which expects a
 * DomainException and returns its message. They then check the recorded calls, the messages, and
 * what Left() finds in the temporary folder.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <optional>

#include "ApplianceTestSupport.h"
#include "FakeClientFactory.h"
#include "Qor/ZarnUboSwitchManager/BoardUpdaterFactory.h"
#include "Qor/ZarnUboSwitchManager/BoardUpdaterFactoryAdapter.h"
#include "Qor/ZarnUboSwitchManager/BoardUpdaterFromFile.h"
#include "Qor/ZarnUboSwitchManager/BoardUpdaterFromImageArchive.h"
#include "Qor/ZarnUboSwitchManager/BoardUpdaterFromZip.h"

using namespace ApplianceTest;
using namespace Qor::ZarnUboSwitch::Domain::Manager;
using Qor::ZarnUboSwitch::Domain::Exception::DomainException;

namespace
{

using Calls = std::vector<std::vector<std::string>>;

constexpr char const SWITCH_APP[] = "/fake/app/QorSwitchApp";

class BoardUpdateTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        settings.updaterPath = updater.Path();
        settings.switchAppPath = SWITCH_APP;
        settings.psProgram = ps.Path();
        settings.temporaryFolder = tmp.Path();
        // A short pause keeps the three failing backend checks of
        // BackendNotRunningFailsAfterThreeChecks fast.
        settings.switchAppCheckPause = std::chrono::milliseconds(10);
    }

    void ListProcesses(std::string const& lines)
    {
        WriteFile(files / "ps-output", lines);
        // A new StandIn removes the old record file, so ps.Calls() counts only the calls made
        // since this listing.
        ps = StandIn(programs / "ps", "cat '" + (files / "ps-output") + "'");
    }
    std::string MakeFile(std::string const& name, std::string const& content = "image")
    {
        std::string const path = files / name;
        WriteFile(path, content);
        return path;
    }
    // Builds a gzip-compressed tar archive of the named members of `source`, names kept as given.
    std::string MakeTar(std::string const& name, std::string const& source, std::string const& members)
    {
        std::string const path = files / name;
        // tar's -P keeps the names as given, leading "/" and ".." included, which the hostile
        // archive test needs.
        EXPECT_EQ(0, std::system(("cd '" + source + "' && tar -czPf '" + path + "' " + members).c_str()));
        return path;
    }
    // An archive whose script records its working directory, then runs the given line.
    std::string MakeImageArchive(std::string const& name, std::string const& scriptLine = "exit 0")
    {
        // Each archive gets its own source folder through the counter, so scripts of earlier
        // archives never mix in.
        std::string const source = files / ("src-" + std::to_string(++sources));
        WriteFile(source + "/UpdateFlash.sh",
                  "#!/bin/sh\npwd > '" + (files / "script-ran-in") + "'\n" + scriptLine + "\n");
        ::chmod((source + "/UpdateFlash.sh").c_str(), 0755);
        // The archive is built under a plain name and renamed afterwards, because the name goes
        // into a single-quoted shell command and names with quotes or newlines would break it.
        std::string const built = MakeTar("built-" + std::to_string(sources) + ".tar.gz", source, "UpdateFlash.sh");
        std::filesystem::rename(built, files / name);
        return files / name;
    }
    // The folders left in the temporary folder, each with its permission bits.
    std::vector<std::string> Left() const
    {
        std::vector<std::string> left;
        for (auto const& entry : std::filesystem::directory_iterator(tmp.Path()))
        {
            struct stat status
            {
            };
            ::lstat(entry.path().c_str(), &status);
            char mode[8];
            // Permission bits in octal, so a private folder shows as, for example, " 700".
            std::snprintf(mode, sizeof mode, " %o", status.st_mode & 07777);
            // The name is cut at the first '.', so "UpdateFlash.<suffix>" shows as "UpdateFlash".
            // lstat reports a link as " not a folder".
            left.push_back(entry.path().filename().string().substr(0, entry.path().filename().string().find('.')) +
                           (S_ISDIR(status.st_mode) ? mode : " not a folder"));
        }
        std::sort(left.begin(), left.end());
        return left;
    }
    std::unique_ptr<IBoardUpdater> Create(std::string const& path)
    {
        // A factory is built on each call from the current settings, so a test may change settings
        // between installs.
        return BoardUpdaterFactory(clientFactory, Dto::Header{}, path, settings).Create();
    }
    void Install(std::string const& path) { Create(path)->Update(); }
    std::string Failure(std::string const& path)
    {
        try
        {
            Install(path);
        }
        catch (DomainException const& e)
        {
            return e.what();
        }
        // A non-fatal failure; the empty string returned also makes the caller's EXPECT_EQ fail.
        ADD_FAILURE() << "no DomainException for " << path;
        return {};
    }

    TempDir files;
    // Declared before updater and ps because their initializers use it, and members are built in
    // declaration order.
    TempDir programs;
    TempDir tmp;
    FakeBackend backend;
    std::shared_ptr<FakeClientFactory> clientFactory = std::make_shared<FakeClientFactory>(backend);
    StandIn updater{programs / "ZarnUboUpdater"};
    // Prints the backend line, so the backend counts as running in the "--port" protocol.
    StandIn ps{programs / "ps", std::string("echo '") + SWITCH_APP + " --port 1976'"};
    BoardUpdateSettings settings;
    int sources = 0;
};

} // namespace

TEST_F(BoardUpdateTest, FactoryChoosesByTheEndOfTheName)
{
    struct Case
    {
        std::string name;
        char kind; // f file, z zip, a image archive
    };
    // Only the exact endings ".bin", ".img", ".zip" and "UpdateFlash.tar.gz" are accepted, so
    // "OldUpdateFlash.tar.gz" is an archive but "image.tar.gz" is not.
    for (auto const& c : {Case{"fw.bin", 'f'}, Case{"fw.img", 'f'}, Case{"p.zip", 'z'}, Case{"UpdateFlash.tar.gz", 'a'},
                          Case{"OldUpdateFlash.tar.gz", 'a'}})
    {
        auto const updater = Create(MakeFile(c.name));
        EXPECT_EQ(c.kind == 'f', dynamic_cast<BoardUpdaterFromFile*>(updater.get()) != nullptr) << c.name;
        EXPECT_EQ(c.kind == 'z', dynamic_cast<BoardUpdaterFromZip*>(updater.get()) != nullptr) << c.name;
        EXPECT_EQ(c.kind == 'a', dynamic_cast<BoardUpdaterFromImageArchive*>(updater.get()) != nullptr) << c.name;
    }
    // The endings are case-sensitive.
    for (char const* name : {"fw.BIN", "fw.Img", "p.ZIP", "image.tar.gz"})
    {
        std::string const path = MakeFile(name);
        EXPECT_EQ("Impossible to update the switch, unsupported file: " + path + ".", Failure(path));
    }
    // A folder and a device count as not found, just as a missing file does.
    for (std::string const& path : {files / "missing.bin", files.Path(), std::string("/dev/null")})
    {
        EXPECT_EQ("Impossible to update the switch, file: " + path + " not found.", Failure(path));
    }
    // A name starting with '-' is refused before any program sees it.
    EXPECT_EQ("Impossible to update the switch, invalid file name: -x.bin.", Failure("-x.bin"));
    EXPECT_TRUE(updater.Calls().empty());
}

TEST_F(BoardUpdateTest, BackendThatAcceptsDoesTheUpdate)
{
    // When the backend accepts the update, it does the update itself, and neither ps nor the
    // updater runs.
    backend.accepts = true;
    std::string const path = MakeFile("fw.bin");
    Install(path);
    EXPECT_EQ(std::vector<std::string>{path}, backend.boardUpdates);
    EXPECT_TRUE(ps.Calls().empty());
    EXPECT_TRUE(updater.Calls().empty());
}

TEST_F(BoardUpdateTest, UpdaterProtocolFollowsTheBackendProcess)
{
    std::string const path = MakeFile("fw.img");
    ListProcesses("/sbin/init\n" + std::string(SWITCH_APP) + " --port 1976\n");
    Install(path);
    // A "--recovery" backend line adds "--hwproto" to the updater's arguments. The updater record
    // holds both installs because only ps was replaced.
    ListProcesses(std::string(SWITCH_APP) + " --recovery\n");
    Install(path);
    EXPECT_EQ((Calls{{"--updatefile", path}, {"--hwproto", "--updatefile", path}}), updater.Calls());
}

// The backend's line in the middle of a listing far longer than the output a
// run keeps in memory is found all the same.
TEST_F(BoardUpdateTest, BackendLineDeepInALongProcessListIsFound)
{
    std::string filler;
    // Each filler line is about 66 bytes, so roughly 260 kB come before the backend line and as
    // much after it.
    for (int i = 0; i < 4000; ++i)
        filler += "/usr/bin/worker --instance " + std::to_string(i) + " --with a long and dull command line\n";
    ListProcesses(filler + SWITCH_APP + " --recovery\n" + filler);
    std::string const path = MakeFile("fw.bin");
    Install(path);
    EXPECT_EQ((Calls{{"--hwproto", "--updatefile", path}}), updater.Calls());
}

TEST_F(BoardUpdateTest, BackendNotRunningFailsAfterThreeChecks)
{
    // Near-misses only: a relative path, the path as an argument of another program, and the bare
    // path on the last line. None counts as the backend.
    ListProcesses("./QorSwitchApp\n/usr/bin/other " + std::string(SWITCH_APP) + "\n" + SWITCH_APP);
    EXPECT_EQ("Impossible to update the switch, the SwitchApp is not running. Try later or reboot the switch.",
              Failure(MakeFile("fw.bin")));
    EXPECT_EQ(3u, ps.Calls().size());
    EXPECT_TRUE(updater.Calls().empty());
}

TEST_F(BoardUpdateTest, UpdaterResultIsTheUpdateResult)
{
    std::string const path = MakeFile("fw.bin");
    // A nonzero exit makes the updater's own output the whole failure message.
    updater = StandIn(programs / "ZarnUboUpdater", "printf 'first line\\nsecond line\\n'; exit 4");
    EXPECT_EQ("first line\nsecond line\n", Failure(path));
    // Without the updater program the message names the missing path instead.
    std::filesystem::remove(settings.updaterPath);
    EXPECT_EQ("Impossible to update the switch according to the file: " + path + " No " + settings.updaterPath +
                  " present.",
              Failure(path));
}

TEST_F(BoardUpdateTest, PathReachesTheUpdaterAsOneArgument)
{
    // Shell-special names, a newline and a leading '-'; each must reach the updater as one
    // argument equal to the path.
    for (std::string const name : {"with blank.bin", "quote'and\"double.bin", "$(touch injected).bin", "a;reboot;.bin",
                                   "new\nline.bin", "-rf.bin", "back\\slash`tick`.bin"})
    {
        std::string const path = MakeFile(name);
        Install(path);
        ASSERT_FALSE(updater.Calls().empty());
        EXPECT_EQ((std::vector<std::string>{"--updatefile", path}), updater.Calls().back()) << name;
    }
    // No "injected" file in the working folder or in `files` means no shell ever ran the $(...)
    // part of a name.
    EXPECT_FALSE(std::filesystem::exists("injected"));
    EXPECT_FALSE(std::filesystem::exists(files / "injected"));
}

TEST_F(BoardUpdateTest, ImageArchiveRunsItsScriptInAPrivateFolder)
{
    std::string const archive = MakeImageArchive("odd $(name); 'x'\nUpdateFlash.tar.gz", "echo \"args:$#\"");
    Install(archive);
    std::string const ranIn = ReadFile(files / "script-ran-in");
    // The script ran in a folder under the temporary folder named "UpdateFlash.<suffix>".
    EXPECT_EQ(0u, ranIn.find(tmp.Path() + "/UpdateFlash.")) << ranIn;
    // The private folder stays with what the archive brought, for readers after the call.
    std::string const folder = ranIn.substr(0, ranIn.find('\n'));
    // Only that folder is left, with mode 700.
    EXPECT_EQ(std::vector<std::string>{"UpdateFlash 700"}, Left());
    EXPECT_TRUE(std::filesystem::is_regular_file(folder + "/UpdateFlash.sh"));
    EXPECT_TRUE(std::filesystem::exists(archive));

    // The next update removes it first; a failed update leaves nothing.
    std::string const failing = MakeImageArchive("UpdateFlash.tar.gz", "echo 'flash failed'; exit 2");
    // The failing script's output becomes the message, and its folder is removed along with the
    // previous one.
    EXPECT_EQ("flash failed\n", Failure(failing));
    EXPECT_FALSE(std::filesystem::exists(folder));
    EXPECT_TRUE(IsEmptyFolder(tmp.Path()));
}

// Its listing is far longer than the output a run keeps in memory: every
// member is still seen, the script among them.
TEST_F(BoardUpdateTest, ImageArchiveWithALongListingIsInstalled)
{
    std::string const source = files / "many";
    WriteFile(source + "/UpdateFlash.sh", "#!/bin/sh\ntouch '" + (files / "script-ran") + "'\n");
    ::chmod((source + "/UpdateFlash.sh").c_str(), 0755);
    for (int i = 0; i < 2000; ++i)
        WriteFile(source + "/data/member-with-a-rather-long-name-" + std::to_string(i), "");
    // "data" is listed first, so the script comes after 2000 names of about 40 bytes each, roughly
    // 80 kB of listing.
    Install(MakeTar("UpdateFlash.tar.gz", source, "data UpdateFlash.sh"));
    EXPECT_TRUE(std::filesystem::exists(files / "script-ran"));
}

TEST_F(BoardUpdateTest, HostileImageArchivesAreRefusedBeforeUnpacking)
{
    std::string const source = files / "hostile/inner";
    WriteFile(source + "/UpdateFlash.sh", "#!/bin/sh\ntouch '" + (files / "script-ran") + "'\n");
    ::chmod((source + "/UpdateFlash.sh").c_str(), 0755);
    WriteFile(files / "hostile/escape", "escaped");
    std::filesystem::create_symlink("/etc", source + "/etc-link");
    std::string const absolute = files / "hostile/absolute";
    WriteFile(absolute, "absolute");

    // Four archives that are refused: a member outside through "..", an absolute member, a link to
    // /etc, and one without UpdateFlash.sh.
    std::string const dotDot = MakeTar("a-UpdateFlash.tar.gz", source, "UpdateFlash.sh ../escape");
    std::string const abs = MakeTar("b-UpdateFlash.tar.gz", source, "UpdateFlash.sh '" + absolute + "'");
    std::string const link = MakeTar("c-UpdateFlash.tar.gz", source, "UpdateFlash.sh etc-link");
    std::filesystem::remove(absolute);
    std::string const noScript = MakeTar("d-UpdateFlash.tar.gz", files / "hostile", "escape");

    EXPECT_EQ("Refused image archive " + dotDot + ": member outside the archive folder: ../escape", Failure(dotDot));
    EXPECT_EQ("Refused image archive " + abs + ": member outside the archive folder: " + absolute, Failure(abs));
    EXPECT_EQ("Refused image archive " + link + ": member is not a plain file or folder: etc-link", Failure(link));
    EXPECT_EQ("Refused image archive " + noScript + ": it holds no UpdateFlash.sh", Failure(noScript));
    EXPECT_FALSE(std::filesystem::exists(tmp / "escape"));
    EXPECT_FALSE(std::filesystem::exists(absolute));
    // The script never ran for any of them.
    EXPECT_FALSE(std::filesystem::exists(files / "script-ran"));
    EXPECT_TRUE(IsEmptyFolder(tmp.Path()));
}

TEST_F(BoardUpdateTest, PackageInstallsTheFirstCandidateThatSucceeds)
{
    // Shell-special characters in the package name too.
    std::string const package = MakeFile("package with 'quotes'; $(x).zip");
    WriteZip(package, {{"wm7_update_package.bin", "first"}, {"UpdateFlash.img", "second"}});
    Install(package);
    auto calls = updater.Calls();
    ASSERT_EQ(1u, calls.size());
    ASSERT_EQ(2u, calls[0].size());
    // The updater gets a path inside the private "UpdatePackage.<suffix>" folder, and
    // wm7_update_package.bin is tried first.
    EXPECT_EQ(0u, calls[0][1].find(tmp.Path() + "/UpdatePackage.")) << calls[0][1];
    EXPECT_NE(std::string::npos, calls[0][1].find("/wm7_update_package.bin"));
    // The file handed over is still there after the call.
    std::string const first = calls[0][1];
    EXPECT_EQ("first", ReadFile(first));
    EXPECT_EQ(std::vector<std::string>{"UpdatePackage 700"}, Left());

    // When the first candidate fails, the second is installed; the previous
    // package's folder is gone.
    updater = StandIn(programs / "ZarnUboUpdater", "case \"$2\" in *wm7_update_package.bin) exit 1;; esac");
    Install(package);
    calls = updater.Calls();
    ASSERT_EQ(2u, calls.size());
    EXPECT_NE(std::string::npos, calls[0][1].find("/wm7_update_package.bin"));
    EXPECT_NE(std::string::npos, calls[1][1].find("/UpdateFlash.img"));
    // The first install's folder is gone before the second install leaves its own.
    EXPECT_FALSE(std::filesystem::exists(first));
    EXPECT_EQ("second", ReadFile(calls[1][1]));
    EXPECT_EQ(std::vector<std::string>{"UpdatePackage 700"}, Left());

    // Any next update removes it, one that unpacks nothing as well.
    Install(MakeFile("fw.bin"));
    EXPECT_TRUE(IsEmptyFolder(tmp.Path()));
}

TEST_F(BoardUpdateTest, PackageWithOnlyAnImageArchiveRunsItsScript)
{
    std::string const archive = MakeImageArchive("UpdateFlash.tar.gz");
    std::string const package = files / "archive.zip";
    WriteZip(package, {{"UpdateFlash.tar.gz", ReadFile(archive)}});
    std::filesystem::remove(files / "script-ran-in");
    Install(package);
    EXPECT_TRUE(std::filesystem::exists(files / "script-ran-in"));
    EXPECT_TRUE(updater.Calls().empty());
    // Running the archive from a package leaves both private folders, each with mode 700.
    EXPECT_EQ((std::vector<std::string>{"UpdateFlash 700", "UpdatePackage 700"}), Left());

    std::string const nested = files / "nested.zip";
    // An archive one folder down is not a candidate: the factory looks for it at the top of the
    // unpacked content and reports it not found.
    WriteZip(nested, {{"sub/", "", 040755}, {"sub/UpdateFlash.tar.gz", ReadFile(archive)}});
    auto const message = Failure(nested);
    EXPECT_EQ(0u, message.find("Impossible to update the switch, file: " + tmp.Path() + "/UpdatePackage.")) << message;
    EXPECT_NE(std::string::npos, message.find("/content/UpdateFlash.tar.gz not found."));
    EXPECT_TRUE(IsEmptyFolder(tmp.Path()));
}

TEST_F(BoardUpdateTest, HostilePackagesAreRefusedBeforeUnpacking)
{
    struct Case
    {
        std::vector<ZipMember> members;
        std::string refusal;
    };
    std::string const absolute = files / "zip-absolute";
    // Each case is refused by name: "..", a path that climbs out after a folder, a backslash, an
    // absolute path, a link (mode 0120777) and a fifo (mode 010644).
    Case const cases[] = {
        {{{"wm7_update_package.bin", "x"}, {"../escape", "escaped"}}, "member outside the archive folder: ../escape"},
        {{{"a/../../escape", "escaped"}}, "member outside the archive folder: a/../../escape"},
        {{{"..\\escape", "escaped"}}, "member outside the archive folder: ..\\escape"},
        {{{absolute, "absolute"}}, "member outside the archive folder: " + absolute},
        {{{"wm7_update_package.bin", "/etc/passwd", 0120777}},
         "member is not a plain file or folder: wm7_update_package.bin"},
        {{{"fifo", "", 010644}}, "member is not a plain file or folder: fifo"},
    };
    for (auto const& c : cases)
    {
        std::string const package = files / "hostile.zip";
        WriteZip(package, c.members);
        EXPECT_EQ("Refused zip package " + package + ": " + c.refusal, Failure(package));
    }
    std::string const damaged = files / "damaged.zip";
    // A short file that is no valid zip gives the "Unsupported zip file" message.
    WriteFile(damaged, "PK\x05\x06 not really a zip");
    EXPECT_EQ(0u, Failure(damaged).find("Unsupported zip file "));
    EXPECT_FALSE(std::filesystem::exists(tmp / "escape"));
    EXPECT_FALSE(std::filesystem::exists(files / "escape"));
    EXPECT_FALSE(std::filesystem::exists(absolute));
    EXPECT_TRUE(updater.Calls().empty());
    EXPECT_TRUE(IsEmptyFolder(tmp.Path()));
}

// The stricter reading of the directory still takes what zip makes, with a
// package comment and compressed members too.
TEST_F(BoardUpdateTest, PackagesMadeByZipAreInstalled)
{
    if (std::system("command -v zip > /dev/null") != 0)
        GTEST_SKIP() << "no zip program here";
    std::string const source = files / "zip-source";
    WriteFile(source + "/wm7_update_package.bin", std::string(100000, 'i'));
    WriteFile(source + "/notes/readme.txt", "notes");
    std::string const package = files / "made.zip";
    // -r adds the notes folder, and -z reads the package comment from standard input.
    ASSERT_EQ(0, std::system(("cd '" + source + "' && zip -q -r '" + package +
                              "' wm7_update_package.bin notes && echo 'release 2' | zip -q -z '" + package + "'")
                                 .c_str()));
    Install(package);
    auto const calls = updater.Calls();
    ASSERT_EQ(1u, calls.size());
    // The 100000-byte member comes out whole, which shows that compressed members are unpacked
    // too.
    EXPECT_EQ(std::string(100000, 'i'), ReadFile(calls[0].back()));
}

// Packages that the real unzip reads otherwise than a listing that trusts the
// end record: past a 16-bit count of 65,537 entries (which reads 1), or through
// the last of two end records. The hidden member is a link to a system file.
TEST_F(BoardUpdateTest, PackagesThatUnzipReadsOtherwiseAreRefused)
{
    ZipMember const link{"wm7_update_package.bin", "/etc/hostname", 0120777};
    std::vector<ZipMember> many;
    // 65536 empty members plus the link make 65537. The 16-bit count keeps 65537 − 65536 = 1.
    for (int i = 0; i < 65536; ++i)
        many.push_back({"f" + std::to_string(i), ""});
    many.push_back(link);
    std::string const counted = files / "counted.zip";
    WriteZip(counted, many);

    // The harmless directory's end record holds, in its comment, the directory
    // of the link and a last end record, followed by one more byte.
    ZipParts const harmless = BuildZip({{"wm7_update_package.bin", "image"}});
    // The base makes the hidden directory point at the link's entry, which sits right after the
    // harmless entry.
    ZipParts const hidden = BuildZip({link}, static_cast<std::uint32_t>(harmless.entries.size()));
    std::size_t const harmlessOffset = harmless.entries.size() + hidden.entries.size();
    // 22 is the fixed size of an end record as EndRecord writes it (4+2+2+2+2+4+4+2), so the
    // hidden directory starts right at the comment.
    std::size_t const hiddenOffset = harmlessOffset + harmless.directory.size() + 22;
    // The trailing "x" means the last end record does not end the file.
    std::string const comment = hidden.directory + EndRecord(1, hidden.directory.size(), hiddenOffset) + "x";
    std::string const twoEnds = files / "two-ends.zip";
    WriteFile(twoEnds, harmless.entries + hidden.entries + harmless.directory +
                           EndRecord(1, harmless.directory.size(), harmlessOffset, comment.size()) + comment);

    struct Case
    {
        std::string package;
        std::string why;
    };
    for (auto const& c :
         {Case{counted, "the end of central directory counts 1 entries, the central directory holds 65537"},
          Case{twoEnds, "the last end of central directory does not end the file"}})
    {
        std::string const message = Failure(c.package);
        EXPECT_EQ(0u, message.find("Unsupported zip file " + tmp.Path() + "/UpdatePackage.")) << message;
        // The message must end with ": " followed by the reason.
        EXPECT_EQ(message.size() - c.why.size(), message.rfind(": " + c.why) + 2) << message;
    }
    EXPECT_TRUE(updater.Calls().empty());
    EXPECT_TRUE(backend.boardUpdates.empty());
}

// Whatever unzip leaves under a candidate's name is used only when it is a
// plain file of the package: a link, or a second name of a file outside, is not.
TEST_F(BoardUpdateTest, CandidatesThatAreNoPlainFilesOfThePackageAreRefused)
{
    std::string const outside = MakeFile("outside.img");
    std::string const archive = MakeImageArchive("UpdateFlash.tar.gz");
    std::filesystem::remove(files / "script-ran-in");
    StandIn unzip(programs / "unzip", "ln -s /etc/hostname \"$4/wm7_update_package.bin\"\n"
                                      "ln '" +
                                          outside +
                                          "' \"$4/UpdateFlash.img\"\n"
                                          "ln -s '" +
                                          archive + "' \"$4/UpdateFlash.tar.gz\"");
    settings.unzipProgram = unzip.Path();
    std::string const package = files / "package.zip";
    WriteZip(package, {{"wm7_update_package.bin", "image"}});
    EXPECT_EQ("Refused zip package " + package + ": UpdateFlash.tar.gz is not a plain file", Failure(package));
    EXPECT_EQ(1u, unzip.Calls().size());
    EXPECT_TRUE(updater.Calls().empty());
    EXPECT_TRUE(backend.boardUpdates.empty());
    // Nothing was used: neither the updater nor the backend ran, and the archive's script never
    // ran.
    EXPECT_FALSE(std::filesystem::exists(files / "script-ran-in"));
}

// The free space is the fixture's: what a package or an archive lists as
// unpacked must fit into it less the margin, or nothing is unpacked.
TEST_F(BoardUpdateTest, UnpackingThatWouldFillTheTemporaryFolderIsRefused)
{
    std::optional<std::uint64_t> freeSpace = 5000;
    settings.freeSpace = [&](std::string const& folder)
    {
        EXPECT_EQ(0u, folder.find(tmp.Path() + "/Update")) << folder;
        return freeSpace;
    };
    settings.freeSpaceMargin = 100;
    std::string const large = files / "large.zip";
    // 4000 + 901 = 4901 bytes, one more than 5000 − 100 = 4900, so the package is refused.
    WriteZip(large, {{"wm7_update_package.bin", std::string(4000, 'a')}, {"UpdateFlash.img", std::string(901, 'b')}});
    std::string const source = files / "large-archive";
    WriteFile(source + "/UpdateFlash.sh", "#!/bin/sh\ntouch '" + (files / "script-ran") + "'\n");
    ::chmod((source + "/UpdateFlash.sh").c_str(), 0755);
    WriteFile(source + "/image", std::string(5000, 'c'));
    std::string const archive = MakeTar("UpdateFlash.tar.gz", source, "UpdateFlash.sh image");
    // The archive lists its 5000-byte image plus the script, which is also more than 4900.
    std::uint64_t const archiveTotal = 5000 + std::filesystem::file_size(source + "/UpdateFlash.sh");

    std::string const beyond = " bytes free in " + tmp.Path() + " less 100 bytes kept free";
    EXPECT_EQ("Refused zip package " + large + ": it expands to 4901 bytes, more than the 5000" + beyond,
              Failure(large));
    EXPECT_EQ("Refused image archive " + archive + ": it expands to " + std::to_string(archiveTotal) +
                  " bytes, more than the 5000" + beyond,
              Failure(archive));
    // Free space that cannot be read refuses the package as well.
    freeSpace.reset();
    EXPECT_EQ("Refused zip package " + large + ": the free space of " + tmp.Path() + " cannot be read", Failure(large));
    EXPECT_TRUE(IsEmptyFolder(tmp.Path()));
    EXPECT_TRUE(updater.Calls().empty());
    EXPECT_FALSE(std::filesystem::exists(files / "script-ran"));

    // Exactly the free space less the margin still fits.
    freeSpace = 5001;
    Install(large);
    EXPECT_EQ(1u, updater.Calls().size());
}

// Listing an archive decompresses it: the time allowed grows with the free
// space, so that a valid archive as large as that space is not refused for
// the time its listing takes. Here a listing takes a second, ten times the
// fixed part, and the free space allows for twenty more.
TEST_F(BoardUpdateTest, ListingTimeGrowsWithTheFreeSpace)
{
    // Listing (-t...) sleeps a second; every other call runs the real tar.
    StandIn slowTar(programs / "tar", "case \"$1\" in -t*) sleep 1;; esac\nexec tar \"$@\"");
    std::string const archive = MakeImageArchive("UpdateFlash.tar.gz");
    settings.tarProgram = slowTar.Path();
    settings.listingDeadline = std::chrono::milliseconds(100);
    settings.listingBytesPerSecond = 1u << 20;
    settings.freeSpaceMargin = 0;
    // 20 MiB free at 1 MiB per second allows about 20 s on top of the fixed 100 ms, well above the
    // one-second listing.
    settings.freeSpace = [](std::string const&) { return std::optional<std::uint64_t>(20u << 20); };
    std::filesystem::remove(files / "script-ran-in");
    Install(archive);
    EXPECT_TRUE(std::filesystem::exists(files / "script-ran-in"));
    EXPECT_EQ(3u, slowTar.Calls().size());
}

TEST_F(BoardUpdateTest, AdapterServesTheBoardUpdateCommand)
{
    // The adapter is built from the settings alone and makes an updater from a client factory, a
    // header and a path.
    BoardUpdaterFactoryAdapter adapter(settings);
    std::string const path = MakeFile("fw.bin");
    adapter.Create(clientFactory, Dto::Header{}, path)->Update();
    EXPECT_EQ((Calls{{"--updatefile", path}}), updater.Calls());
    // A missing package throws already at Create, before any Update.
    EXPECT_THROW(adapter.Create(clientFactory, Dto::Header{}, files / "missing.zip"), DomainException);
}
