// Frame-time benchmark of the window, on whatever GL the display offers.
//
//   LP_NUM_THREADS=4 xvfb-run -a -s "-screen 0 1280x720x24"
//       build/release/tools/bench/render/bench_render [--frames N] [--scene NAME] [--only CASE]
//
// Prints, at 1280×720, the median and 95th-percentile frame time of an empty frame (clear
// and present only: the floor), of the scene (the test drive when it exists, else the
// render sample), of a night level with its headlights and the floor reflection and of the
// same level by day with the sun's shadows, and the time from process start to the first
// presented frame: of the game (`parkade --frames 1`) and of an empty window (this benchmark
// started again as a child that opens the window and presents one cleared frame), each
// started afresh several times. The game runs on simulated time, 1/60 s a frame, so that
// every run draws the same pictures whatever the machine's speed.
// `--only empty|scene|night|day|start` runs one of those and prints its line alone, so that
// two builds or settings can be compared in alternating runs.

#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <filesystem>
#include <iostream>
#include <string>
#include <vector>

#include "app/game_session.h"
#include "app/window_session.h"
#include "content/build_list.h"

namespace {

struct Stats {
    double median = 0;
    double p95 = 0;
};

Stats stats(std::vector<double> v) {
    if (v.empty()) return {};
    std::sort(v.begin(), v.end());
    auto at = [&](double q) {
        return v[std::min(v.size() - 1,
                          static_cast<std::size_t>(q * static_cast<double>(v.size())))];
    };
    return {at(0.5) * 1000.0, at(0.95) * 1000.0};
}

// The game's data folder for this run: one per benchmark process, so that several runs
// (two builds compared side by side) never share it or wait for its lock.
const std::string& benchDataDir() {
    static const std::string dir = "/tmp/parkade-bench-data-" + std::to_string(getpid());
    return dir;
}

long long monotonicNanos() {
    timespec ts{};
    clock_gettime(CLOCK_MONOTONIC, &ts);
    return static_cast<long long>(ts.tv_sec) * 1000000000LL + ts.tv_nsec;
}

// Frames of one window session; the first `warmUp` frames are left out.
std::vector<double> runWindow(const std::string& scene, int frames, bool empty, int warmUp = 20,
                              long long* firstPresent = nullptr,
                              const std::string& consoleFile = {}) {
    app::AppOptions o;
    o.scene = scene;
    o.consoleFile = consoleFile;
    o.frames = frames + warmUp;
    o.dataDir = benchDataDir();
    // Each frame advances the game by 1/60 s however long it took, so that every run (and
    // every build compared) draws the same pictures.
    o.simulatedTime = true;
    app::GameSession session(o);
    if (!session.startError().empty()) {
        std::cerr << "bench_render: " << session.startError() << "\n";
        return {};
    }
    app::WindowSession window(session);
    window.setEmptyFrames(empty);
    if (window.run() != 0) return {};
    if (firstPresent) *firstPresent = window.firstPresentNanos();
    const auto& all = window.frameSeconds();
    return std::vector<double>(
        all.begin() + std::min<std::ptrdiff_t>(warmUp, static_cast<std::ptrdiff_t>(all.size())),
        all.end());
}

// Level 1 of the "Modern" mode, with its floor reflection: at night with its headlights (the
// night marker at -2: a night level is the marker + 3), or by day with the sun's shadows.
std::vector<double> runLevel(int frames, bool night) {
    const std::string file = "/tmp/parkade-bench-level-" + std::to_string(getpid()) + ".con";
    if (std::FILE* f = std::fopen(file.c_str(), "w")) {
        std::fprintf(f,
                     "pref string thisModeSelected Modern\npref int CurrentLevelNumber %d\n"
                     "set field MenuManager.levelselectionnumber 1\nscene Gameplay\n",
                     night ? -2 : 0);
        std::fclose(f);
    }
    std::vector<double> times = runWindow("MainMenu", frames, false, 60, nullptr, file);
    std::filesystem::remove(file);
    return times;
}

// Milliseconds from fork to the first presented frame of a fresh parkade (scene empty: of
// an empty window).
double firstFrameMs(const std::string& scene, const char* self) {
    int fds[2];
    if (pipe(fds) != 0) return -1;
    const long long start = monotonicNanos();
    const pid_t pid = fork();
    if (pid == 0) {
        dup2(fds[1], STDOUT_FILENO);
        close(fds[0]);
        setenv("PARKADE_REPORT_FIRST_FRAME", "1", 1);
        if (scene.empty()) execl(self, self, "--empty-first-frame", static_cast<char*>(nullptr));
        execl(PARKADE_BINARY, PARKADE_BINARY, "--scene", scene.c_str(), "--frames", "1",
              "--data-dir", benchDataDir().c_str(), static_cast<char*>(nullptr));
        _exit(127);
    }
    close(fds[1]);
    std::string out;
    char buf[4096];
    for (ssize_t n; (n = read(fds[0], buf, sizeof buf)) > 0;)
        out.append(buf, static_cast<std::size_t>(n));
    close(fds[0]);
    int status = 0;
    waitpid(pid, &status, 0);
    const auto at = out.find("first-frame-ns ");
    if (at == std::string::npos) return -1;
    return static_cast<double>(std::stoll(out.substr(at + 15)) - start) / 1e6;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc == 2 && !std::strcmp(argv[1], "--empty-first-frame")) {
        // The window prints the time of its first present ($PARKADE_REPORT_FIRST_FRAME).
        long long at = 0;
        runWindow("", 1, true, 0, &at);
        std::filesystem::remove_all(benchDataDir());
        return at > 0 ? 0 : 1;
    }
    int frames = 300;
    std::string scene, only;
    for (int i = 1; i + 1 < argc; i += 2) {
        if (!std::strcmp(argv[i], "--frames")) frames = std::max(10, std::atoi(argv[i + 1]));
        if (!std::strcmp(argv[i], "--scene")) scene = argv[i + 1];
        if (!std::strcmp(argv[i], "--only")) only = argv[i + 1];
    }
    if (scene.empty()) {
        scene = "RenderSample";
        for (const auto& e : content::buildList())
            if (e.name == "TestDrive") scene = "TestDrive";
    }
    const char* threads = std::getenv("LP_NUM_THREADS");
    std::cout << "Window 1280x720, LP_NUM_THREADS=" << (threads ? threads : "(unset)") << ", "
              << frames << " frames\n";
    auto wanted = [&](const char* name) { return only.empty() || only == name; };
    std::printf("%-26s %10s %10s\n", "frame time (ms)", "median", "p95");
    if (wanted("empty")) {
        const Stats empty = stats(runWindow("", frames, true));
        std::printf("%-26s %10.2f %10.2f\n", "empty frame", empty.median, empty.p95);
    }
    if (wanted("scene")) {
        const Stats full = stats(runWindow(scene, frames, false));
        std::printf("%-26s %10.2f %10.2f\n", scene.c_str(), full.median, full.p95);
    }
    if (wanted("night")) {
        const Stats night = stats(runLevel(frames, true));
        std::printf("%-26s %10.2f %10.2f\n", "night level, reflection", night.median, night.p95);
    }
    if (wanted("day")) {
        const Stats day = stats(runLevel(frames, false));
        std::printf("%-26s %10.2f %10.2f\n", "day level, shadows", day.median, day.p95);
    }
    if (wanted("start")) {
        std::vector<double> starts, emptyStarts;
        for (int i = 0; i < 5; ++i) {
            starts.push_back(firstFrameMs(scene, argv[0]) / 1000.0);
            emptyStarts.push_back(firstFrameMs("", argv[0]) / 1000.0);
        }
        const Stats first = stats(starts);
        const Stats emptyFirst = stats(emptyStarts);
        std::printf("first frame after start   %10.1f ms (median of 5 runs of %s)\n", first.median,
                    scene.c_str());
        std::printf("first frame after start   %10.1f ms (median of 5 runs of an empty window)\n",
                    emptyFirst.median);
    }
    std::filesystem::remove_all(benchDataDir());
    return 0;
}
