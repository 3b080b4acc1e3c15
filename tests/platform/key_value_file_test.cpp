/*
 * Checks that the key-value file keeps its values across restarts, and that the game can go on
 * when the file is damaged, read-only, out of room, shared or cut off by a kill. Whatever ends a
 * process or changes its user, limits or signals happens in a forked child, which hands back its
 * verdict as an exit code. Parent and child see the same files, but the child writes warnings to
 * its own copy of the stream, so they are counted where they arise.
 */
#include "base/random.hpp"
#include "base/stage.hpp"
#include "progress/progress.hpp"
#include "support/temporary_folder.hpp"

#include <gtest/gtest.h>

#include <grp.h>
#include <pwd.h>
#include <sys/resource.h>
#include <sys/wait.h>

#include <csignal>
#include <fstream>
#include <set>
#include <sstream>

namespace stapelwerk {
namespace {

class Store : public testing::Test {
protected:
    // The child must leave by _exit, or it would return into the test runner and go on with the
    // tests as a second process. Objects local to the work are destroyed before that, so a store
    // is closed in order unless the work itself exits.
    static pid_t inChild(const std::function<void()>& work) {
        const pid_t child = fork();
        if (child == 0) {
            work();
            _exit(HasFailure() ? 1 : 0);
        }
        return child;
    }

    static bool succeeds(pid_t child) {
        int status = 0;
        waitpid(child, &status, 0);
        // Zero stands for an exit with code 0; a failed expectation or a death by signal gives
        // another status.
        return status == 0;
    }

    long warningLines() const { return std::ranges::count(warnings.str(), '\n'); }

    /// Modes do not hold back root, so root hands the files to nobody and becomes nobody.
    void becomeOneWhomModesBind() const {
        if (geteuid() != 0) {
            return;
        }
        const passwd* nobody = getpwnam("nobody");
        ASSERT_NE(nobody, nullptr);
        ASSERT_EQ(chown(folder.path.c_str(), nobody->pw_uid, nobody->pw_gid), 0);
        for (const auto& entry : std::filesystem::recursive_directory_iterator(folder.path)) {
            ASSERT_EQ(lchown(entry.path().c_str(), nobody->pw_uid, nobody->pw_gid), 0);
        }
        // The user is changed last, because without root's rights neither the list of groups nor
        // the group could be set any more.
        ASSERT_EQ(setgroups(0, nullptr), 0);
        ASSERT_EQ(setgid(nobody->pw_gid), 0);
        ASSERT_EQ(setuid(nobody->pw_uid), 0);
    }

    void storeProgress(bool thenKilled) {
        EXPECT_TRUE(succeeds(inChild([&] {
            KeyValueFile store(file, warnings);
            for (const auto& [key, value] : storedProgress) {
                store.write(key, value);
            }
            if (thenKilled) {
                _exit(0); // Before the log is merged into the file.
            }
        })));
    }

    /// Whatever `makeUnwritable` does, the progress is there to see and to play on from.
    bool playsOnWithTheStoredProgress(const std::function<void()>& makeUnwritable) {
        return succeeds(inChild([&] {
            // Comes before the change of user, which may take away the right to do it, and before
            // the store opens, which must already meet the obstacle.
            makeUnwritable();
            becomeOneWhomModesBind();
            KeyValueFile store(file, warnings);
            EXPECT_EQ(store.readAll(), storedProgress);
            store.write("Lvl2", 1.0);
            store.write("pointsGesamt", 2000.0);
            EXPECT_EQ(store.read("pointsGesamt"), Value(2000.0));
            EXPECT_EQ(store.read("Lvl1"), Value(1.0));
            EXPECT_EQ(warningLines(), 1);
        }));
    }

    std::string bytesOf(const std::filesystem::path& path) const {
        return (std::ostringstream() << std::ifstream(path).rdbuf()).str();
    }

    std::set<std::filesystem::path> namesBesideTheFile() const {
        std::set<std::filesystem::path> names;
        for (const auto& entry : std::filesystem::directory_iterator(file.parent_path())) {
            names.insert(entry.path().filename());
        }
        return names;
    }

    const std::map<std::string, Value> storedProgress{
        {"Lvl1", 1.0}, {"pointsGesamt", 1234.0}, {"sound", "aus"}};
    TemporaryFolder folder;
    std::filesystem::path file = folder.path / "new" / "store";
    std::ostringstream warnings;
};

TEST_F(Store, KeepsNumbersAndTextsApartAcrossARestart) {
    const std::map<std::string, Value> values{{"a", 1.0}, {"A", "1"}, {"'; --", ""}};
    // The store lives as long as the loop, so it is closed before the file is opened again.
    for (KeyValueFile store(file, warnings); const auto& [key, value] : values) {
        store.write(key, value);
    }
    EXPECT_EQ(KeyValueFile(file, warnings).readAll(), values);
    EXPECT_EQ(warnings.str(), "");
}

TEST_F(Store, MovesEachDamagedFileAsideAndStartsAfresh) {
    KeyValueFile(file, warnings).write("old", 1.0);
    // First the table's page, then the header.
    for (const int offset : {1024, 0}) {
        // Opened for reading and writing, the file is not truncated, so just 200 bytes are
        // overwritten. The second round damages the fresh file left by the first, hence two files
        // set aside.
        std::fstream(file).seekp(offset) << std::string(200, 'x');
        KeyValueFile store(file, warnings);
        EXPECT_TRUE(store.readAll().empty());
        store.write("new", 1.0);
    }
    EXPECT_TRUE(KeyValueFile(file, warnings).read("new"));
    EXPECT_TRUE(exists(file.parent_path() / "store.damaged"));
    EXPECT_TRUE(exists(file.parent_path() / "store.damaged2"));
    EXPECT_EQ(warningLines(), 2);
}

TEST_F(Store, RunsOnInMemoryWhereItsFolderCannotBeMade) {
    std::ofstream(file.parent_path()) << "in the way";
    KeyValueFile store(file, warnings);
    store.write("a", 1.0);
    store.write("a", 2.0);
    EXPECT_EQ(store.read("a"), Value(2.0));
    EXPECT_EQ(warningLines(), 1);
}

TEST_F(Store, RunsOnOverAFullDiskAndSavesOnceThereIsRoom) {
    EXPECT_TRUE(succeeds(inChild([&] {
        KeyValueFile store(file, warnings);
        // Going over the limit raises SIGXFSZ, which by default ends the process. When it is
        // ignored, the write fails instead, much as on a full disk.
        std::signal(SIGXFSZ, SIG_IGN);
        // Only the soft limit is zero; the hard one stays open, or the limit could not be lifted
        // again below.
        rlimit room{0, RLIM_INFINITY};
        setrlimit(RLIMIT_FSIZE, &room);
        store.write("a", 1.0);
        store.write("b", 2.0);
        EXPECT_EQ(store.read("a"), Value(1.0));
        EXPECT_EQ(warningLines(), 1);

        room.rlim_cur = RLIM_INFINITY;
        setrlimit(RLIMIT_FSIZE, &room);
        // This write also brings the two earlier values to the file, as the three entries read
        // afterwards show.
        store.write("c", 3.0);
    })));
    EXPECT_EQ(KeyValueFile(file, warnings).readAll().size(), 3);
}

struct Unwritable {
    std::string name;
    bool isTheFolder;
    bool isAfterAKill;
};

class UnwritableStore : public Store, public testing::WithParamInterface<Unwritable> {};

TEST_P(UnwritableStore, IsReadAndLeftAsItIs) {
    using std::filesystem::perm_options;
    using enum std::filesystem::perms;
    const auto readOnly = GetParam().isTheFolder ? file.parent_path() : file;
    storeProgress(GetParam().isAfterAKill);
    const std::string bytes = bytesOf(file);
    const auto names = namesBesideTheFile();

    EXPECT_TRUE(playsOnWithTheStoredProgress([&] {
        permissions(readOnly, owner_write | group_write | others_write, perm_options::remove);
    }));
    // While a folder lacks write permission, its entries cannot be deleted by an ordinary user.
    permissions(readOnly, owner_write, perm_options::add);
    EXPECT_EQ(bytesOf(file), bytes);
    EXPECT_EQ(namesBesideTheFile(), names);
}

INSTANTIATE_TEST_SUITE_P(, UnwritableStore,
                         testing::Values(Unwritable{"File", false, false},
                                         Unwritable{"Folder", true, false},
                                         Unwritable{"FileWithTheLastRunInItsLog", false, true}),
                         [](const auto& test) { return test.param.name; });

TEST_F(Store, ReadsTheStoredProgressOffAFullDisk) {
    storeProgress(false);
    const std::string bytes = bytesOf(file);
    EXPECT_TRUE(playsOnWithTheStoredProgress([] {
        std::signal(SIGXFSZ, SIG_IGN);
        const rlimit noRoom{0, RLIM_INFINITY};
        setrlimit(RLIMIT_FSIZE, &noRoom);
    }));
    EXPECT_EQ(bytesOf(file), bytes);
    EXPECT_FALSE(exists(file.parent_path() / "store.damaged"));
}

TEST_F(Store, TakesWritesFromTwoInstancesAtOnce) {
    const auto writer = [&](const std::string& name) {
        return inChild([&] {
            KeyValueFile store(file, warnings);
            for (int i = 0; i < 300; ++i) {
                store.write(name + std::to_string(i), name);
            }
        });
    };
    // Both children are started while the list is built, before the first is waited for, so their
    // writes can overlap.
    for (const pid_t child : {writer("a"), writer("b")}) {
        EXPECT_TRUE(succeeds(child));
    }
    EXPECT_EQ(KeyValueFile(file, warnings).readAll().size(), 600);
    EXPECT_EQ(warnings.str(), "");
}

// Win n brings n points in 10,000,000 - n seconds, so it beats the earlier ones in both, and the
// number of the last win tells what the keys must hold. After four wins the total is 4 * 5 / 2 =
// 10.
TEST_F(Store, HoldsEachWinWhollyOrNotAtAllAfterAKill) {
    // Every win is a record, and so changes all of its level's keys.
    const auto winNumber = [](int n) { return Win{n % levelCount + 1, 10'000'000 - n, n, 3}; };
    Random random(1);
    int wins = 0;
    for (int round = 0; round < 200; ++round) {
        std::array<int, 2> signal{};
        ASSERT_EQ(pipe(signal.data()), 0);
        const pid_t child = inChild([&] {
            KeyValueFile store(file, warnings);
            for (int n = wins + 1;; ++n) {
                Progress(store).recordWin(winNumber(n));
                // Closing the pipe tells the parent that a win is stored. From the second win on
                // this closes -1, which merely fails.
                close(signal[1]);
                signal[1] = -1;
            }
        });
        // If the parent kept its own writing end open, the read below would never see the end of
        // the pipe.
        close(signal[1]);
        char nothing = 0;
        ASSERT_EQ(read(signal[0], &nothing, 1), 0); // Ends once the first win is stored.
        close(signal[0]);
        // Waits up to two milliseconds more, so that the kill strikes at a random moment of the
        // later wins.
        usleep(static_cast<useconds_t>(random.below(2000)));
        kill(child, SIGKILL);
        waitpid(child, nullptr, 0);

        const KeyValueFile store(file, warnings);
        const auto stored = [&](const std::string& key) {
            return Reading(store.read(key)).number();
        };
        ASSERT_GT(stored("winner"), wins);
        // The child may have stored several wins by then, so the next round counts on from what
        // the store holds.
        wins = static_cast<int>(stored("winner"));
        const std::string level = std::to_string(winNumber(wins).level);
        ASSERT_EQ(stored("slowest"), wins);
        ASSERT_EQ(stored("pointsGesamt"), wins * (wins + 1.0) / 2);
        ASSERT_EQ(stored("punkteFuerLevel" + level), wins);
        ASSERT_EQ(stored("PointsLvl" + level), winNumber(wins).seconds);
        ASSERT_EQ(stored("Lvl" + level), 1);
    }
    EXPECT_EQ(warnings.str(), "");
}

} // namespace
} // namespace stapelwerk
