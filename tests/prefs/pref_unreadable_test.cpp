// A save that exists but cannot be read (another user's file, mode 600) is never replaced:
// the game plays on without saving, says so once, and leaves the file as it was.

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include "engine/core/log.h"
#include "engine/prefs/pref_store.h"
#include "pref_test_support.h"

using namespace engine;
using namespace prefs_test;

namespace {

constexpr uid_t kNobody = 65534;
constexpr int kCannotDropPrivileges = 100;
constexpr int kFolderOutOfReach = 101;

// In a child process that cannot read path (as nobody when the test runs as root, whom no
// file mode stops): open the store, play a first run, quit. The exit code's bits say what
// went wrong.
int playFirstRunOn(const std::string& path) {
    if (geteuid() == 0 && (setgid(kNobody) != 0 || setuid(kNobody) != 0))
        return kCannotDropPrivileges;
    // The folder must be the player's to write in, or no save could replace the file anyway.
    const std::string folder = fs::path(path).parent_path().string();
    if (::access(folder.c_str(), W_OK | X_OK) != 0) return kFolderOutOfReach;
    int faults = 0;
    LogCapture log;
    PrefStore store;
    if (store.open(path)) faults |= 1;  // an unreadable file is no clean open
    if (store.keepsProgress()) faults |= 2;
    // What a first menu start writes, then the autosave and the save on quit.
    store.setInt("Winscore", 0);
    store.setInt("unlockModernlevels", 1);
    store.setInt("carNO0", 1);
    store.tick(0);
    store.tick(5);
    store.save();
    store.flush();
    store.open("");
    if (log.count("progress will not be saved this run") != 1) faults |= 4;
    return faults;
}

TEST(PrefUnreadable, AnUnreadableSaveIsLeftAsItWasAndNothingIsSavedOverIt) {
    TempDir dir;
    const std::string path = dir.file("prefs.txt");
    {
        PrefStore store;
        store.open(path);
        store.setInt("Winscore", 5000);
        store.setInt("unlockModernlevels", 9);
        store.setInt("carNO5", 1);
    }
    const std::string saved = readFile(path);
    ASSERT_NE(saved.find("Winscore"), std::string::npos);
    // The folder stays the player's to write in; only the file cannot be read.
    ASSERT_EQ(::chmod(dir.path().c_str(), 0777), 0);
    ASSERT_EQ(::chmod(path.c_str(), geteuid() == 0 ? 0600 : 0), 0);

    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) ::_exit(playFirstRunOn(path));
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    ::chmod(path.c_str(), 0600);
    ASSERT_TRUE(WIFEXITED(status));
    if (WEXITSTATUS(status) == kCannotDropPrivileges) GTEST_SKIP() << "cannot become nobody";
    if (WEXITSTATUS(status) == kFolderOutOfReach)
        GTEST_SKIP() << "the temporary folder is out of nobody's reach";
    EXPECT_EQ(WEXITSTATUS(status), 0) << "bits: 1 opened as whole, 2 still saving, 4 not one "
                                         "log line";
    EXPECT_EQ(readFile(path), saved) << "the save was replaced";
    EXPECT_EQ(dir.names(), std::vector<std::string>{"prefs.txt"}) << "nothing moved or added";
}

TEST(PrefUnreadable, OpeningAReadableFileSavesAgain) {
    TempDir dir;
    PrefStore store;
    ::mkdir(dir.file("prefs.txt").c_str(), 0755);  // a folder where the file should be
    EXPECT_FALSE(store.open(dir.file("prefs.txt")));
    EXPECT_FALSE(store.keepsProgress());
    store.open(dir.file("other.txt"));
    EXPECT_TRUE(store.keepsProgress());
    store.setInt("Winscore", 7);
    EXPECT_TRUE(store.flush());
    store.save();
    EXPECT_TRUE(store.flush());
    EXPECT_NE(readFile(dir.file("other.txt")).find("Winscore"), std::string::npos);
}

}  // namespace
