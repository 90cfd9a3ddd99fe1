// Kills a process that keeps saving preferences, hundreds of times at random moments, and checks
// that the file on disk is always one complete generation of values: the last one known to be
// flushed, or the one being written when the kill came.

#include <fcntl.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <random>
#include <string>

#include <gtest/gtest.h>

#include "engine/core/log.h"
#include "engine/prefs/pref_store.h"
#include "pref_test_support.h"

namespace {

using engine::PrefStore;

constexpr int kKills = 300;
constexpr int kDerivedKeys = 50;
constexpr int kMaxKillDelayUs = 12000;

std::string derivedKey(int i) {
    return "k" + std::to_string(i);
}

// A string whose length and bytes depend on the generation, so files differ in size.
std::string derivedText(int gen, int i) {
    return std::string(static_cast<std::size_t>((gen + i) % 23), 'x') + "\n\"" +
           std::to_string(gen) + "\"\t" + std::to_string(i);
}

// Generation gen: "gen" = gen and 50 keys of all three types derived from gen.
void writeGeneration(PrefStore& store, int gen) {
    store.setInt("gen", gen);
    for (int i = 0; i < kDerivedKeys; ++i) {
        switch (i % 3) {
            case 0:
                store.setInt(derivedKey(i), gen * 1000 + i);
                break;
            case 1:
                store.setFloat(derivedKey(i), static_cast<float>(gen) * 0.5f + i);
                break;
            default:
                store.setString(derivedKey(i), derivedText(gen, i));
                break;
        }
    }
}

// Empty if the store holds exactly generation gen; otherwise the first difference.
std::string differenceFromGeneration(const PrefStore& store, int gen) {
    std::size_t expectedKeys = gen == 0 ? 0 : kDerivedKeys + 1;
    if (store.keys().size() != expectedKeys)
        return std::to_string(store.keys().size()) + " keys for generation " + std::to_string(gen);
    for (int i = 0; gen > 0 && i < kDerivedKeys; ++i) {
        bool same = false;
        switch (i % 3) {
            case 0:
                same = store.getInt(derivedKey(i), -1) == gen * 1000 + i;
                break;
            case 1:
                same = store.getFloat(derivedKey(i), -1.f) == static_cast<float>(gen) * 0.5f + i;
                break;
            default:
                same = store.getString(derivedKey(i)) == derivedText(gen, i);
                break;
        }
        if (!same) return derivedKey(i) + " is not from generation " + std::to_string(gen);
    }
    return {};
}

// What the writer process tells the test through a pipe.
struct Report {
    enum Kind : std::int32_t { Damage, Saving, Flushed } kind;
    std::int32_t gen;
};

void send(int fd, Report report) {
    // A short write is impossible for 8 bytes on a pipe; a failed one only weakens the checks.
    if (::write(fd, &report, sizeof report) != sizeof report) ::_exit(3);
}

// The writer process: continues from the generation on disk and saves new ones until killed.
[[noreturn]] void runWriter(const std::string& path, int reportFd) {
    ::prctl(PR_SET_PDEATHSIG, SIGKILL);  // never outlive a test that died
    PrefStore store;
    if (!store.open(path)) send(reportFd, {Report::Damage, 0});
    int gen = store.getInt("gen");
    for (int round = 0; round < 1000000; ++round) {
        writeGeneration(store, ++gen);
        send(reportFd, {Report::Saving, gen});
        store.save();
        store.flush();
        send(reportFd, {Report::Flushed, gen});
    }
    ::_exit(0);
}

struct WriterLog {
    bool damage = false;
    int lastSaving = 0;
    int lastFlushed = 0;
};

WriterLog readReports(int fd) {
    WriterLog log;
    Report report{};
    while (::read(fd, &report, sizeof report) == sizeof report) {
        if (report.kind == Report::Damage) log.damage = true;
        if (report.kind == Report::Saving) log.lastSaving = report.gen;
        if (report.kind == Report::Flushed) log.lastFlushed = report.gen;
    }
    return log;
}

// Starts a writer, lets it run for delayUs and kills it; returns what it reported.
WriterLog runAndKillWriter(const std::string& path, int delayUs) {
    int fds[2];
    if (::pipe2(fds, O_CLOEXEC) != 0) ADD_FAILURE() << "pipe2 failed";
    pid_t pid = ::fork();
    if (pid == 0) {
        ::close(fds[0]);
        runWriter(path, fds[1]);
    }
    ::close(fds[1]);
    EXPECT_GT(pid, 0) << "fork failed";
    ::usleep(static_cast<useconds_t>(delayUs));
    ::kill(pid, SIGKILL);
    int status = 0;
    ::waitpid(pid, &status, 0);
    EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL)
        << "the writer stopped by itself, status " << status;
    WriterLog log = readReports(fds[0]);
    ::close(fds[0]);
    return log;
}

std::size_t threadCount() {
    std::size_t n = 0;
    for ([[maybe_unused]] const auto& task : std::filesystem::directory_iterator("/proc/self/task"))
        ++n;
    return n;
}

unsigned crashSeed() {
    const char* text = std::getenv("PARKADE_CRASH_SEED");
    return text ? static_cast<unsigned>(std::strtoul(text, nullptr, 10)) : 20240611u;
}

TEST(PrefCrash, KilledWriterLeavesOneCompleteGeneration) {
    // fork() copies only the calling thread; any other thread's locks would be copied held.
    ASSERT_EQ(threadCount(), 1u) << "the test process must be single-threaded to fork";
    prefs_test::TempDir dir;
    std::string path = dir.file("prefs.txt");
    unsigned seed = crashSeed();
    std::mt19937 rng(seed);
    std::uniform_int_distribution<int> delayUs(0, kMaxKillDelayUs);
    int onDisk = 0;
    int killsMidSave = 0;
    for (int kill = 0; kill < kKills; ++kill) {
        SCOPED_TRACE(testing::Message() << "seed " << seed << ", kill " << kill);
        WriterLog writer = runAndKillWriter(path, delayUs(rng));
        ASSERT_FALSE(writer.damage) << "the writer found the file damaged";
        if (writer.lastSaving > writer.lastFlushed) ++killsMidSave;

        engine::LogCapture log;
        PrefStore check;
        ASSERT_TRUE(check.open(path)) << log.lines().front().text;
        ASSERT_TRUE(log.lines().empty()) << log.lines().front().text;
        int gen = check.getInt("gen");
        ASSERT_EQ(differenceFromGeneration(check, gen), "");
        // Never older than what was known to be on disk, never newer than what was being saved.
        ASSERT_GE(gen, std::max(onDisk, writer.lastFlushed));
        ASSERT_LE(gen, std::max(onDisk, writer.lastSaving));
        onDisk = gen;
    }
    // Left-over temporary files were cleaned by the checks' open(); nothing else may be there.
    EXPECT_EQ(dir.names(), std::vector<std::string>{"prefs.txt"});
    EXPECT_GT(killsMidSave, 0) << "no kill came during a save; the test proved little";
    RecordProperty("generations", onDisk);
    RecordProperty("killsMidSave", killsMidSave);
    std::printf("[ info     ] %d kills, %d during a save, %d generations written\n", kKills,
                killsMidSave, onDisk);
}

}  // namespace
