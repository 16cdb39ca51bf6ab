// Tests of saving and reading levels where the file system has a say: protections, links, special files.
#include "maze/LevelFileReader.h"
#include "maze/modMap.h"

#include "TemporaryFolder.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <grp.h>
#include <pwd.h>
#include <sched.h>
#include <sys/file.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>
#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

namespace corridane {
namespace {

namespace fs = std::filesystem;

// Root ignores file permissions, so the saves that depend on them run in a child process that has given up
// root for the user "nobody" when the tests run as root. The child also has an alarm, so that an open or
// read that blocks shows as a failure instead of a hung test.
class FileSystemTest : public ::testing::Test {
protected:
    // The folder gets read and search rights for group and others besides full rights for its
    // owner, and is then handed to the unprivileged user, so the child that saves as that user can
    // create, rename and remove entries in it.
    void SetUp() override
    {
        folder = MakeTemporaryFolder("corridane-fs");
        // An empty path means no folder could be made; this fatal failure in SetUp makes the
        // framework skip the test body.
        ASSERT_FALSE(folder.empty());
        fs::permissions(folder, fs::perms::owner_all | fs::perms::group_read | fs::perms::group_exec |
                                    fs::perms::others_read | fs::perms::others_exec);
        GiveToUser(folder);
        // The grid is filled with -1 and one cell is set apart. Together with the header fields
        // below, this is the level every save writes. The tests compare files against
        // header.ToFileText(), which is built from this state.
        game.Maze.Fill(-1);
        game.Maze.Set(3, 4, 9000);
        header.Header.EntranceX = 3;
        header.Header.ExitX = 5;
        header.Header.lgMazeColor = 0x123456;
    }
    void TearDown() override
    {
        // One test removes write permission from the folder. remove_all could not delete its
        // entries without it, so the owner's rights are added back first.
        fs::permissions(folder, fs::perms::owner_all, fs::perm_options::add);
        fs::remove_all(folder);
    }

    static bool IsRoot() { return ::geteuid() == 0; }
    static uid_t UserId()
    {
        // When there is no "nobody" entry, a fixed fallback id is used.
        const passwd* nobody = ::getpwnam("nobody");
        return nobody ? nobody->pw_uid : 65534;
    }
    static gid_t GroupId()
    {
        const passwd* nobody = ::getpwnam("nobody");
        return nobody ? nobody->pw_gid : 65534;
    }
    // Makes path belong to the user the saves run as.
    static void GiveToUser(const fs::path& path)
    {
        // lchown changes a symbolic link itself rather than its target, so links the tests make
        // also belong to the user. When not root, nothing changes and every save runs as the
        // current user.
        if (IsRoot()) {
            ASSERT_EQ(::lchown(path.c_str(), UserId(), GroupId()), 0) << path;
        }
    }
    // Runs action in a child process as the unprivileged user and returns its result (0 to 255), or -1 when
    // the child died of a signal (the alarm included). The child ignores the signal of the file size limit
    // unless the default is asked for, under which a write past the limit would kill it.
    enum class SizeSignal { Ignored, Default };
    static int RunAsUser(const std::function<int()>& action, rlim_t fileSizeLimit = RLIM_INFINITY,
                         SizeSignal sizeSignal = SizeSignal::Ignored)
    {
        const pid_t child = ::fork();
        if (child == 0) {
            ::alarm(20);
            // With SIGXFSZ ignored, a write past RLIMIT_FSIZE fails with EFBIG instead of killing
            // the process; with the default action it kills the child, and the result is -1.
            std::signal(SIGXFSZ, sizeSignal == SizeSignal::Ignored ? SIG_IGN : SIG_DFL);
            // The order matters: once setuid has given up root, setgroups and setgid would no
            // longer be allowed. Exit code 99 sets a failed drop apart from the 0 and 1 that
            // SaveCustomMaze returns in these tests.
            if (IsRoot() && (::setgroups(0, nullptr) != 0 || ::setgid(GroupId()) != 0 || ::setuid(UserId()) != 0))
                std::_Exit(99);
            // Soft and hard limits are set alike. RLIM_INFINITY leaves the size unlimited. A lower
            // limit can still be set later from inside the action.
            const rlimit limit{fileSizeLimit, fileSizeLimit};
            ::setrlimit(RLIMIT_FSIZE, &limit);
            // _Exit skips atexit handlers and stream flushing, so the child's copy of the test
            // framework does not run its exit-time work a second time.
            std::_Exit(action());
        }
        int status = 0;
        // -2 sets apart a failed fork or a failed wait from a child that died of a signal.
        if (child < 0 || ::waitpid(child, &status, 0) != child) return -2;
        // Only the low 8 bits of the exit code survive, so the action's result arrives cut to
        // 0..255.
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }

    int SaveAsUser(const fs::path& path, rlim_t fileSizeLimit = RLIM_INFINITY,
                   SizeSignal sizeSignal = SizeSignal::Ignored)
    {
        // The save runs in the forked copy of the process, so nothing it changes in header reaches
        // the parent; files are then checked against the parent's header.ToFileText().
        return RunAsUser(
            [&] {
                std::string name = path.string();
                return static_cast<int>(header.SaveCustomMaze(name));
            },
            fileSizeLimit, sizeSignal);
    }
    int LoadAsUser(const fs::path& path)
    {
        return RunAsUser([&] {
            std::string name = path.string();
            return static_cast<int>(header.LoadCustomMaze(name));
        });
    }

    // A file that cannot be opened reads as an empty string.
    static std::string ReadBytes(const fs::path& path)
    {
        std::ifstream in(path, std::ios::binary);
        std::ostringstream text;
        text << in.rdbuf();
        return text.str();
    }
    void WriteOwned(const fs::path& path, const std::string& bytes,
                    fs::perms perms = fs::perms::owner_read | fs::perms::owner_write)
    {
        // The bytes are written before the permissions are applied, so a read-only mode given here
        // cannot stop the write.
        std::ofstream(path, std::ios::binary) << bytes;
        fs::permissions(path, perms);
        GiveToUser(path);
    }
    std::vector<std::string> Entries() const
    {
        // Sorted so the comparison does not depend on directory order. The tests use it to show
        // that no temporary file was left behind.
        std::vector<std::string> names;
        for (const auto& entry : fs::directory_iterator(folder)) names.push_back(entry.path().filename().string());
        std::sort(names.begin(), names.end());
        return names;
    }
    static ino_t Inode(const fs::path& path)
    {
        struct stat info {};
        // EXPECT rather than ASSERT because the helper returns a value; when stat fails, the
        // zeroed struct yields inode 0.
        EXPECT_EQ(::stat(path.c_str(), &info), 0) << path;
        return info.st_ino;
    }

    const std::string oldLevel = "an old level that must survive\r\n";
    fs::path folder;
    modGame game{fs::path{}};
    modMap header{game};
};

TEST_F(FileSystemTest, AWriteProtectedLevelIsRefusedAndKeptByteForByte)
{
    // The mode r--r----- leaves the owning user unable to write, so the save must return 1 and
    // leave the old bytes and the folder untouched.
    WriteOwned(folder / "locked.mze", oldLevel, fs::perms::owner_read | fs::perms::group_read);
    EXPECT_EQ(SaveAsUser(folder / "locked.mze"), 1);
    EXPECT_EQ(ReadBytes(folder / "locked.mze"), oldLevel);
    EXPECT_EQ(Entries(), std::vector<std::string>{"locked.mze"}) << "no temporary file is left";
}

TEST_F(FileSystemTest, AnOrdinaryLevelIsReplacedThroughARenameKeepingItsPermissions)
{
    const auto perms = fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read;
    WriteOwned(folder / "plain.mze", oldLevel, perms);
    const ino_t before = Inode(folder / "plain.mze");
    EXPECT_EQ(SaveAsUser(folder / "plain.mze"), 0);
    EXPECT_EQ(ReadBytes(folder / "plain.mze"), header.ToFileText());
    // A changed inode shows that a new file took the old name through a rename, not an overwrite.
    // The mode must still be carried over.
    EXPECT_NE(Inode(folder / "plain.mze"), before) << "a new file took the old one's place";
    EXPECT_EQ(fs::status(folder / "plain.mze").permissions(), perms);
    EXPECT_EQ(Entries(), std::vector<std::string>{"plain.mze"});
}

TEST_F(FileSystemTest, TheUmaskShapesANewLevelButNeverTheLevelItReplaces)
{
    const auto open = fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read | fs::perms::group_write |
                      fs::perms::others_read;
    WriteOwned(folder / "shared.mze", oldLevel, open);
    // The child sets its umask before saving, and the result is the sum of both saves, so 0 means
    // both succeeded.
    const int result = RunAsUser([&] {
        ::umask(077);
        std::string replaced = (folder / "shared.mze").string();
        std::string created = (folder / "new.mze").string();
        return header.SaveCustomMaze(replaced) + header.SaveCustomMaze(created);
    });
    EXPECT_EQ(result, 0);
    EXPECT_EQ(fs::status(folder / "shared.mze").permissions(), open);
    // A new file from the usual mode 0666 under umask 077: 0666 & ~077 = 0600, owner read and
    // write only.
    EXPECT_EQ(fs::status(folder / "new.mze").permissions(), fs::perms::owner_read | fs::perms::owner_write);
}

TEST_F(FileSystemTest, ASaveThroughALinkWritesTheLinkedFileAndKeepsTheLink)
{
    fs::create_directory(folder / "real");
    GiveToUser(folder / "real");
    WriteOwned(folder / "real" / "level.mze", oldLevel);
    struct Case {
        const char* link;
        fs::path pointsTo;    // relative to the link's folder, or absolute
        const char* reaches;  // the file that must end up with the level, relative to folder
    };
    const Case cases[] = {
        {"relative.mze", "real/level.mze", "real/level.mze"},
        {"absolute.mze", folder / "real" / "level.mze", "real/level.mze"},
        {"chain.mze", "relative.mze", "real/level.mze"},
        {"dangling.mze", "real/new.mze", "real/new.mze"},
    };
    for (const Case& c : cases) {
        // Every link exists before any save, so "chain.mze" can resolve through "relative.mze" to
        // the real file.
        fs::create_symlink(c.pointsTo, folder / c.link);
        GiveToUser(folder / c.link);
    }
    for (const Case& c : cases) {
        // Rewritten each round so every case starts from the old content and must replace it
        // itself. In the dangling case the save instead creates "real/new.mze", the link's target.
        WriteOwned(folder / "real" / "level.mze", oldLevel);
        EXPECT_EQ(SaveAsUser(folder / c.link), 0) << c.link;
        EXPECT_TRUE(fs::is_symlink(folder / c.link)) << c.link;
        EXPECT_EQ(fs::read_symlink(folder / c.link), c.pointsTo) << c.link;
        EXPECT_EQ(ReadBytes(folder / c.reaches), header.ToFileText()) << c.link;
    }

    fs::create_symlink("loop2.mze", folder / "loop1.mze");
    fs::create_symlink("loop1.mze", folder / "loop2.mze");
    // The two links point at each other, so resolving the path can never end, and the save must
    // fail without replacing the link.
    EXPECT_EQ(SaveAsUser(folder / "loop1.mze"), 1) << "a loop of links";
    EXPECT_TRUE(fs::is_symlink(folder / "loop1.mze"));
}

TEST_F(FileSystemTest, AHardLinkedLevelIsRewrittenInPlaceForEveryName)
{
    WriteOwned(folder / "first.mze", oldLevel);
    fs::create_hard_link(folder / "first.mze", folder / "second.mze");
    const ino_t before = Inode(folder / "first.mze");

    // Out of room: the rewrite fails before any old byte changes, under both names.
    EXPECT_EQ(SaveAsUser(folder / "first.mze", 1000), 1);
    EXPECT_EQ(ReadBytes(folder / "first.mze"), oldLevel);
    EXPECT_EQ(ReadBytes(folder / "second.mze"), oldLevel);

    EXPECT_EQ(SaveAsUser(folder / "first.mze"), 0);
    EXPECT_EQ(ReadBytes(folder / "second.mze"), header.ToFileText());
    // Both names keep the original inode: the save wrote into the file in place, because a rename
    // would have split the two names apart.
    EXPECT_EQ(Inode(folder / "first.mze"), before);
    EXPECT_EQ(Inode(folder / "second.mze"), before);
    EXPECT_EQ(Entries(), (std::vector<std::string>{"first.mze", "second.mze"}));
}

TEST_F(FileSystemTest, ASizeLimitBelowTheNewLevelRefusesTheSaveAndKeepsTheOldLevelWhole)
{
    // The old content is longer than both the limit and the new level, so reserving room for the new level
    // does not grow the file: only the limit itself can tell that the writing would stop part way.
    const std::string longOld(300'000, 'x');
    constexpr rlim_t limit = 100 * 1024;
    ASSERT_GT(header.ToFileText().size(), limit);
    struct Case {
        const char* name;
        bool hardLinked;
        SizeSignal sizeSignal;
    };
    for (const Case& c : {Case{"hard-linked, signal ignored", true, SizeSignal::Ignored},
                          Case{"hard-linked, signal at its default", true, SizeSignal::Default},
                          Case{"plain file, signal at its default", false, SizeSignal::Default}}) {
        // Removing files that are already gone does not throw, so each case starts fresh whether
        // or not the previous one made them.
        fs::remove(folder / "first.mze");
        fs::remove(folder / "second.mze");
        WriteOwned(folder / "first.mze", longOld);
        if (c.hardLinked) fs::create_hard_link(folder / "first.mze", folder / "second.mze");

        EXPECT_EQ(SaveAsUser(folder / "first.mze", limit, c.sizeSignal), 1) << c.name;
        // EXPECT_TRUE on a comparison keeps a failure from printing 300 000 characters.
        EXPECT_TRUE(ReadBytes(folder / "first.mze") == longOld) << c.name;
        if (c.hardLinked) {
            EXPECT_TRUE(ReadBytes(folder / "second.mze") == longOld) << c.name;
        }
        EXPECT_EQ(Entries().size(), c.hardLinked ? 2u : 1u) << c.name << ": no temporary file is left";
    }
}

TEST_F(FileSystemTest, TheSignalOfTheSizeLimitIsLeftAsTheProgramHadIt)
{
    WriteOwned(folder / "level.mze", oldLevel);
    // The child starts with SIGXFSZ at its default action and a 1 MiB limit. It checks that the
    // action is still the default after a save that succeeds and after one refused under a limit
    // of 1000 bytes.
    const int result = RunAsUser(
        [&] {
            const auto signalAtDefault = [] {
                struct sigaction action {};
                return ::sigaction(SIGXFSZ, nullptr, &action) == 0 && action.sa_handler == SIG_DFL;
            };
            std::string name = (folder / "level.mze").string();
            const bool saved = header.SaveCustomMaze(name) == 0 && signalAtDefault();
            const rlimit limit{1000, 1000};
            const bool refused =
                ::setrlimit(RLIMIT_FSIZE, &limit) == 0 && header.SaveCustomMaze(name) == 1 && signalAtDefault();
            return saved && refused ? 0 : 1;
        },
        1 << 20, SizeSignal::Default);
    EXPECT_EQ(result, 0);
}

// Whether the process child comes to wait for a file lock (trying for it, or pausing between tries, as its
// current system call shows), before it ends.
bool WaitsForALock(pid_t child)
{
    // The first field of this file is the number of the system call the process is blocked in.
    const std::string calls = "/proc/" + std::to_string(child) + "/syscall";
    for (;;) {
        long call = -1;
        std::ifstream(calls) >> call;
        // The loop polls until the child sits in one of these calls, or has ended. The child's
        // alarm ends a child that never gets there, so the loop always stops.
        if (call == SYS_flock || call == SYS_clock_nanosleep || call == SYS_nanosleep) return true;
        int status = 0;
        // A nonzero result means the child was reaped or cannot be waited for, so it ended without
        // waiting for the lock.
        if (::waitpid(child, &status, WNOHANG) != 0) return false;
        ::sched_yield();
    }
}

TEST_F(FileSystemTest, AnInPlaceRewriteWaitsForTheLockOfAnotherWriter)
{
    WriteOwned(folder / "first.mze", oldLevel);
    fs::create_hard_link(folder / "first.mze", folder / "second.mze");
    // The lock is taken on "first.mze" while the child saves through "second.mze". Both names are
    // one inode, so they share the same flock lock.
    const int held = ::open((folder / "first.mze").c_str(), O_RDONLY | O_CLOEXEC);
    ASSERT_GE(held, 0);
    ASSERT_EQ(::flock(held, LOCK_EX), 0);

    const pid_t child = ::fork();
    if (child == 0) {
        ::alarm(20);
        std::string name = (folder / "second.mze").string();
        std::_Exit(header.SaveCustomMaze(name));
    }
    ASSERT_GT(child, 0);
    EXPECT_TRUE(WaitsForALock(child)) << "the save went ahead while another writer held the file";
    EXPECT_EQ(ReadBytes(folder / "first.mze"), oldLevel) << "nothing is written while another writer holds the file";

    ::flock(held, LOCK_UN);
    ::close(held);
    int status = 0;
    ::waitpid(child, &status, 0);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "the save ends once the lock is free";
    EXPECT_TRUE(ReadBytes(folder / "first.mze") == header.ToFileText());
}

// Another process holding the level with a shared lock (as `flock -s` does) for longer than a save waits: the
// save gives up after its bound of 2 s, fails as any failed save does, and the level stays whole. The holder
// lets go after 10 s at the latest, so a save that waited for it would end, and succeed, too late.
TEST_F(FileSystemTest, AnInPlaceRewriteGivesUpOnALockHeldPastItsBound)
{
    WriteOwned(folder / "first.mze", oldLevel);
    fs::create_hard_link(folder / "first.mze", folder / "second.mze");
    // "ready" tells the parent whether the holder got its shared lock ('y' or 'n'). When the
    // parent closes the write end of "release", the holder's read sees end of file and the holder
    // exits, letting the lock go.
    int ready[2];
    int release[2];
    ASSERT_EQ(::pipe(ready), 0);
    ASSERT_EQ(::pipe(release), 0);
    const pid_t holder = ::fork();
    if (holder == 0) {
        ::alarm(10);
        const int fd = ::open((folder / "first.mze").c_str(), O_RDONLY);
        const char locked = fd >= 0 && ::flock(fd, LOCK_SH) == 0 ? 'y' : 'n';
        ::close(ready[0]);
        ::close(release[1]);
        // Each side closes the pipe ends it does not use; otherwise its own copy of the write end
        // would keep "release" open and the read would never see end of file.
        if (::write(ready[1], &locked, 1) != 1) std::_Exit(2);
        char ignored = 0;
        // A read interrupted by a signal is retried, so only end of file or a real error releases
        // the lock.
        while (::read(release[0], &ignored, 1) < 0 && errno == EINTR) {
        }
        std::_Exit(0);
    }
    ASSERT_GT(holder, 0);
    ::close(ready[1]);
    ::close(release[0]);
    char locked = 'n';
    ASSERT_EQ(::read(ready[0], &locked, 1), 1);
    ASSERT_EQ(locked, 'y');

    const auto start = std::chrono::steady_clock::now();
    std::string name = (folder / "second.mze").string();
    const int result = header.SaveCustomMaze(name);
    const auto waited = std::chrono::steady_clock::now() - start;
    ::close(release[1]);
    ::close(ready[0]);
    ::waitpid(holder, nullptr, 0);

    EXPECT_EQ(result, 1);
    // The bound of 5 s leaves room for scheduling beyond the 2 s of the save, yet stays below the
    // holder's 10 s alarm.
    EXPECT_LT(waited, std::chrono::seconds(5)) << "the save waited past its bound of 2 s";
    EXPECT_TRUE(ReadBytes(folder / "first.mze") == oldLevel) << "the level changed";
    EXPECT_EQ(Inode(folder / "first.mze"), Inode(folder / "second.mze")) << "the links stay one file";
}

TEST_F(FileSystemTest, AWritableLevelInAReadOnlyFolderIsRewrittenInPlace)
{
    WriteOwned(folder / "level.mze", std::string(300'000, 'x'));
    // Without write permission on the folder, no entry can be created or renamed there, so only a
    // rewrite in place of the existing file can succeed.
    fs::permissions(folder, fs::perms::owner_write | fs::perms::group_write | fs::perms::others_write,
                    fs::perm_options::remove);

    EXPECT_EQ(SaveAsUser(folder / "level.mze"), 0);
    // 300 000 bytes of old content are longer than the new text; the file must be cut to the new
    // length.
    EXPECT_EQ(ReadBytes(folder / "level.mze"), header.ToFileText()) << "the longer old content is cut off";
    EXPECT_EQ(SaveAsUser(folder / "new.mze"), 1) << "no new file can be made there";
    EXPECT_EQ(Entries(), std::vector<std::string>{"level.mze"});
}

TEST_F(FileSystemTest, TheLongestFileNameSaves)
{
    // 251 letters plus ".mze" make 255 bytes, the usual NAME_MAX for a single name on Linux file
    // systems.
    const std::string name = std::string(251, 'n') + ".mze";
    ASSERT_EQ(name.size(), 255u);
    WriteOwned(folder / name, oldLevel);
    EXPECT_EQ(SaveAsUser(folder / name), 0);
    EXPECT_EQ(ReadBytes(folder / name), header.ToFileText());
    // A second name of the same length, changed only in its first letter, tests creating a new
    // file rather than replacing one.
    EXPECT_EQ(SaveAsUser(folder / ("m" + name.substr(1))), 0) << "a new file of that length";
    EXPECT_EQ(Entries().size(), 2u);
}

TEST_F(FileSystemTest, PipesDevicesAndSocketsAreRefusedAtOnceAsLevels)
{
    // The tests cover a FIFO, a Unix socket bound to a path in the folder, a link to the FIFO, and
    // two character devices.
    ASSERT_EQ(::mkfifo((folder / "pipe.mze").c_str(), 0666), 0);
    const int sock = ::socket(AF_UNIX, SOCK_STREAM, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    const std::string socketPath = (folder / "socket.mze").string();
    // sun_path has a fixed size; with the zero-initialised address, a shorter path keeps its
    // terminating null.
    ASSERT_LT(socketPath.size(), sizeof address.sun_path);
    socketPath.copy(address.sun_path, socketPath.size());
    ASSERT_EQ(::bind(sock, reinterpret_cast<const sockaddr*>(&address), sizeof address), 0);
    fs::create_symlink(folder / "pipe.mze", folder / "to-pipe.mze");

    for (const fs::path& path : {folder / "pipe.mze", folder / "socket.mze", folder / "to-pipe.mze",
                                 fs::path("/dev/null"), fs::path("/dev/zero")}) {
        // Opening a FIFO for reading blocks until a writer appears. In such a case the child's
        // alarm would kill it and give -1, failing this check.
        EXPECT_EQ(LoadAsUser(path), 1) << path << " is refused without blocking";
        EXPECT_EQ(SaveAsUser(path), 1) << path << " is never written as a level";
    }
    ::close(sock);
    // The failed save must leave the FIFO in place as a FIFO, not a regular file written over it.
    EXPECT_TRUE(fs::is_fifo(folder / "pipe.mze"));
}

TEST_F(FileSystemTest, TheLineCountOfTheReaderGoesPastTwoToTheThirtyFirst)
{
    // Two gibibytes of line feeds, then a letter: the count of lines must not wrap into the negative.
    const fs::path path = folder / "feeds.mze";
    {
        std::ofstream out(path, std::ios::binary);
        const std::string block(1 << 20, '\n');
        for (int i = 0; i < 2048; ++i) out.write(block.data(), static_cast<std::streamsize>(block.size()));
        out << "\n\nx";
        ASSERT_TRUE(out.good());
    }
    LevelFileReader reader(path);
    ASSERT_TRUE(reader.IsOpen());
    EXPECT_FALSE(reader.Next(0, 10));
    // The reader keeps its count in memory, so the 2 GiB file can be removed before the count is
    // checked.
    fs::remove(path);
    EXPECT_EQ(reader.Line(), (std::int64_t{1} << 31) + 3);
}

}  // namespace
}  // namespace corridane
