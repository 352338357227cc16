// Writes a 64 MiB image to a file on tmpfs with romwriter and with dd (same
// block size, fsync) in turns, and prints both rates and their ratio.
// Usage: romwriter-benchmark [folder on tmpfs, default /dev/shm] [rounds] | --help
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <string>
#include <vector>

#include "Support/ToolOptions.h"

namespace
{

// Times one run of a program in wall-clock seconds, including the fork and exec. Both tools pay
// that cost alike, so the comparison stays fair. Any run that exits non-zero or is killed by a
// signal ends the whole benchmark with status 1.
double Seconds(const std::vector<std::string>& args)
{
    const auto start = std::chrono::steady_clock::now();
    const pid_t pid = fork();
    if (pid == 0)
    {
        std::vector<char*> argv;
        for (const auto& a : args)
            argv.push_back(const_cast<char*>(a.c_str()));
        argv.push_back(nullptr);
        // The child's output is discarded so that console writes do not count toward the timing.
        freopen("/dev/null", "w", stdout);
        freopen("/dev/null", "w", stderr);
        execvp(argv[0], argv.data());
        // Reached only when execvp fails. 127 follows the shell convention for a command that
        // cannot be run. _exit skips the stdio flushing and atexit handlers the child copied from
        // the parent.
        _exit(127);
    }
    int status = 0;
    waitpid(pid, &status, 0);
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0)
    {
        std::fprintf(stderr, "%s failed\n", args[0].c_str());
        std::exit(1);
    }
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

// A folder of its own inside a shared one (where fixed names could be
// anyone's), removed with the two files at the end.
struct WorkFolder
{
    WorkFolder(const QorToolOptions::Tool& tool, const std::string& in)
        : path(in + "/romwriter-benchmark.XXXXXX")
    {
        // mkdtemp replaces the XXXXXX in the string's own buffer, which is why a writable &path[0]
        // is passed.
        if (::mkdtemp(&path[0]) == nullptr)
            tool.Refuse("folder \"" + in + "\": cannot create a folder in it: " + std::strerror(errno));
        image = path + "/image.bin";
        target = path + "/target.bin";
    }
    // The files are removed first, because rmdir only removes an empty folder.
    ~WorkFolder()
    {
        unlink(image.c_str());
        unlink(target.c_str());
        rmdir(path.c_str());
    }
    std::string path;
    std::string image;
    std::string target;
};

} // namespace

int main(int argc, char** argv)
{
    const QorToolOptions::Tool tool("romwriter-benchmark");
    // "--help" is recognised only as the first argument, before any other checking.
    if (argc > 1 && std::string(argv[1]) == "--help")
    {
        std::printf("usage: romwriter-benchmark [FOLDER on tmpfs, default /dev/shm] [ROUNDS, default 10]\n");
        return 0;
    }
    const auto arguments = tool.Arguments(argc, argv, 2);
    const std::string dir = tool.WritableFolder("folder", arguments.size() > 0 ? arguments[0] : "/dev/shm");
    const int rounds = arguments.size() > 1 ? static_cast<int>(tool.Whole("rounds", arguments[1], 1, 1000)) : 10;
    tool.Program("dd", "dd");
    // 64u << 20 is 67108864 bytes, 64 MiB.
    const size_t size = 64u << 20;
    const WorkFolder work(tool, dir);
    const std::string& image = work.image;
    const std::string& target = work.target;
    std::vector<char> bytes(size);
    for (size_t i = 0; i < size; ++i)
        bytes[i] = static_cast<char>(i * 131 >> 3);
    std::ofstream(image, std::ios::binary).write(bytes.data(), bytes.size());
    // The target starts at full size, so both tools overwrite existing blocks. With notrunc, dd
    // does not shrink or truncate the file, and fsync flushes the data before dd exits.
    std::ofstream(target, std::ios::binary).write(bytes.data(), bytes.size());

    std::vector<double> rom, dd;
    // Runs of the two tools alternate, so drift in the system's state during the run affects both
    // series alike.
    for (int i = 0; i < rounds; ++i)
    {
        rom.push_back(Seconds({QOR_ROMWRITER_PROGRAM, "--fn", image, "--tgt", target, "--force"}));
        dd.push_back(Seconds({"dd", "if=" + image, "of=" + target, "bs=64K", "conv=fsync,notrunc"}));
    }
    std::sort(rom.begin(), rom.end());
    std::sort(dd.begin(), dd.end());
    const double mib = static_cast<double>(size) / (1 << 20);
    // The median is taken after sorting. For 10 rounds that is index 5, the upper of the two
    // middle values. For example, 0.5 s for 64 MiB is 128 MiB/s.
    const double romRate = mib / rom[rom.size() / 2], ddRate = mib / dd[dd.size() / 2];
    std::printf("median of %d rounds, 64 MiB, 64 KiB blocks, fsync\n", rounds);
    // A ratio above 1 means romwriter was faster than dd.
    std::printf("romwriter %.0f MiB/s, dd %.0f MiB/s, ratio %.2f\n", romRate, ddRate, romRate / ddRate);
    return 0;
}
