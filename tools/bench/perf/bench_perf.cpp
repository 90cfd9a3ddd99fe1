// The game as a player starts it, measured from outside, next to a bare window of ours.
//
//   tools/bench/perf/run.sh            (a release build, Xvfb at 1280x720, four render threads)
//
// Each case is a fresh `parkade` process in a window under the virtual display, left alone:
// the main menu (opened directly, and reached through the splash), a level, the test drive,
// and a bare window that only clears and presents at the same pace (the floor on this
// machine). Per case it prints the time from start to the first presented frame (median of
// three starts), the resident memory 10 s after start, the CPU the process used from 2 s to
// 12 s (per cent of one core: the render threads count) and the median and 95th percentile
// of the frame time (a frame's step on the game's thread without the pacer's wait: its
// update, the wait for the driver to finish drawing the frame before it, and its own drawing
// commands; the driver's threads draw it while the next step updates), the frames run and
// drawn (a frame whose picture did not change is not drawn), and from a further run in which
// the driver counts them and every frame is drawn: the fragments shaded per frame (in full
// 1280x720 screens) and that run's median frame time (counting waits for each frame's
// drawing to finish within its own step). -1: not
// measured (the bare window shades nothing). The last lines give the targets as ratios of
// this run (the menu's first frame against the bare window's from five more starts of each,
// made in turns); the peer's menu CPU is the 33-38 % measured once beside the game.

#include <SDL2/SDL.h>
#include <epoxy/gl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "app/frame_pacer.h"
#include "engine/render/gl/gl_window.h"

namespace {

using Clock = std::chrono::steady_clock;

constexpr double kIdleFrom = 2.0;         // seconds after start: CPU counted from here…
constexpr double kIdleTo = 12.0;          // …to here
constexpr double kMemoryAt = 10.0;        // resident memory read here
constexpr double kRunFor = 13.0;          // the process reports its frame times and quits here
constexpr double kSplashIdleFrom = 12.0;  // through the splash: the menu is up by then

long long monotonicNanos() {
    timespec ts{};
    clock_gettime(CLOCK_MONOTONIC, &ts);
    return static_cast<long long>(ts.tv_sec) * 1000000000LL + ts.tv_nsec;
}

// CPU seconds the process (all its threads) has used so far, -1 when it is gone.
double cpuSeconds(pid_t pid) {
    std::ifstream in("/proc/" + std::to_string(pid) + "/stat");
    std::string line;
    if (!std::getline(in, line)) return -1;
    // Fields after the command name (which may hold spaces) start after the last ')'.
    std::istringstream rest(line.substr(line.rfind(')') + 2));
    std::string field;
    unsigned long long utime = 0, stime = 0;
    for (int i = 3; i <= 15 && rest >> field; ++i) {
        if (i == 14) utime = std::stoull(field);
        if (i == 15) stime = std::stoull(field);
    }
    return static_cast<double>(utime + stime) / static_cast<double>(sysconf(_SC_CLK_TCK));
}

double residentMb(pid_t pid) {
    std::ifstream in("/proc/" + std::to_string(pid) + "/status");
    for (std::string line; std::getline(in, line);)
        if (line.rfind("VmRSS:", 0) == 0) return std::stod(line.substr(6)) / 1024.0;
    return -1;
}

struct Case {
    std::string name;
    std::vector<std::string> args;  // after the program; empty program: the bare window
    bool bare = false;
    double idleFrom = kIdleFrom;
};

struct Result {
    double firstFrameMs = -1;
    double memoryMb = -1;
    double cpuPercent = -1;
    double frameMedian = -1;
    double frameP95 = -1;
    int frames = 0;
    int drawn = 0;
    double fragmentScreens = -1;   // fragments shaded per drawn frame, in 1280x720 screens
    double drawnFrameMedian = -1;  // frame time with every frame drawn (the counting run)
};

enum class Run { Watch, FirstFrame, Fragments };
constexpr double kFragmentsFor = 4.0;  // seconds of a counting run

double median(std::vector<double> v) {
    if (v.empty()) return -1;
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

double numberAfter(const std::string& out, const std::string& key) {
    const auto at = out.find(key + " ");
    return at == std::string::npos ? -1 : std::atof(out.c_str() + at + key.size() + 1);
}

// The game's data folder for this run, one per benchmark process: two runs side by side
// never find it locked by the other.
const std::string& benchDataDir() {
    static const std::string dir = "/tmp/parkade-bench-perf-data-" + std::to_string(getpid());
    return dir;
}

// Starts the case; Watch samples it while it runs, FirstFrame lets it present one frame,
// Fragments has the driver count the fragments of its frames. Fills what it measured.
void runOnce(const Case& c, const char* self, Run run, Result& r) {
    const bool watch = run == Run::Watch;
    int fds[2];
    if (pipe(fds) != 0) return;
    const double runFor = c.idleFrom + (kRunFor - kIdleFrom);
    const long long start = monotonicNanos();
    const auto startClock = Clock::now();
    const pid_t pid = fork();
    if (pid == 0) {
        dup2(fds[1], STDOUT_FILENO);
        close(fds[0]);
        // The game's log goes to a file beside the data folder, out of the table's way.
        if (FILE* log = std::fopen("/tmp/parkade-bench-perf.log", "a")) dup2(fileno(log), 2);
        setenv("PARKADE_REPORT_FIRST_FRAME", "1", 1);
        const double after = run == Run::Watch       ? runFor
                             : run == Run::Fragments ? c.idleFrom + kFragmentsFor
                                                     : 0.001;
        setenv("PARKADE_REPORT_FRAMES_AFTER", std::to_string(after).c_str(), 1);
        if (run == Run::Fragments) {
            setenv("PARKADE_COUNT_FRAGMENTS", "1", 1);
            setenv("PARKADE_DRAW_EVERY_FRAME", "1", 1);
        }
        std::vector<std::string> argv;
        if (c.bare) {
            argv = {self, "--bare-window"};
        } else {
            argv = {PARKADE_BINARY};
            argv.insert(argv.end(), c.args.begin(), c.args.end());
            argv.insert(argv.end(), {"--data-dir", benchDataDir()});
        }
        std::vector<char*> raw;
        for (auto& a : argv) raw.push_back(a.data());
        raw.push_back(nullptr);
        execv(raw[0], raw.data());
        _exit(127);
    }
    close(fds[1]);
    std::string out;
    std::thread reader([&] {
        char buf[4096];
        for (ssize_t n; (n = read(fds[0], buf, sizeof buf)) > 0;)
            out.append(buf, static_cast<std::size_t>(n));
    });
    if (watch) {
        auto sleepTo = [&](double s) {
            std::this_thread::sleep_until(startClock + std::chrono::duration<double>(s));
        };
        const double memoryAt = c.idleFrom + (kMemoryAt - kIdleFrom);
        sleepTo(c.idleFrom);
        const double cpu0 = cpuSeconds(pid);
        sleepTo(memoryAt);
        r.memoryMb = residentMb(pid);
        sleepTo(c.idleFrom + (kIdleTo - kIdleFrom));
        const double cpu1 = cpuSeconds(pid);
        if (cpu0 >= 0 && cpu1 >= 0) r.cpuPercent = 100.0 * (cpu1 - cpu0) / (kIdleTo - kIdleFrom);
    }
    int status = 0;
    waitpid(pid, &status, 0);
    reader.join();
    close(fds[0]);
    if (run == Run::Fragments) {
        const double f = numberAfter(out, "fragments-per-frame");
        if (f >= 0) r.fragmentScreens = f / (1280.0 * 720.0);
        r.drawnFrameMedian = numberAfter(out, "frame-ms-median");
        return;
    }
    const double first = numberAfter(out, "first-frame-ns");
    if (first > 0) r.firstFrameMs = (first - static_cast<double>(start)) / 1e6;
    if (watch) {
        r.frames = static_cast<int>(numberAfter(out, "frames"));
        r.drawn = static_cast<int>(numberAfter(out, "drawn"));
        r.frameMedian = numberAfter(out, "frame-ms-median");
        r.frameP95 = numberAfter(out, "frame-ms-p95");
    }
}

Result measure(const Case& c, const char* self) {
    Result r;
    runOnce(c, self, Run::Watch, r);
    std::vector<double> starts{r.firstFrameMs};
    for (int i = 0; i < 2; ++i) {
        Result quick;
        runOnce(c, self, Run::FirstFrame, quick);
        starts.push_back(quick.firstFrameMs);
    }
    r.firstFrameMs = median(starts);
    if (!c.bare) runOnce(c, self, Run::Fragments, r);
    return r;
}

// How much later than the bare window the game shows its first frame: the median of the
// differences of starts made in turns (bare, game, bare, game, ...), so that a change in the
// machine's speed during the run weighs on both alike.
double firstFrameGap(const Case& bare, const Case& game, const char* self) {
    constexpr int kPairs = 5;
    std::vector<double> gaps;
    for (int i = 0; i < kPairs; ++i) {
        Result b, g;
        runOnce(bare, self, Run::FirstFrame, b);
        runOnce(game, self, Run::FirstFrame, g);
        if (b.firstFrameMs > 0 && g.firstFrameMs > 0)
            gaps.push_back(g.firstFrameMs - b.firstFrameMs);
    }
    return gaps.empty() ? -1 : median(gaps);
}

// The floor: our window, cleared and presented at the game's pace, nothing else. Reports
// like the game ($PARKADE_REPORT_FIRST_FRAME, $PARKADE_REPORT_FRAMES_AFTER).
int bareWindow() {
    const auto runStart = Clock::now();
    const char* after = std::getenv("PARKADE_REPORT_FRAMES_AFTER");
    const double reportAfter = after ? std::atof(after) : 0.0;
    std::string error;
    auto window = engine::GlWindow::open(engine::GlWindowDef{}, error);
    if (!window) {
        std::cerr << "bare window: " << error << "\n";
        return 1;
    }
    app::FramePacer pacer(60.0);
    std::vector<double> frames;
    bool reportedFirst = false;
    for (bool quit = false; !quit;) {
        const auto start = Clock::now();
        for (SDL_Event e; SDL_PollEvent(&e);)
            if (e.type == SDL_QUIT) quit = true;
        glClearColor(0.f, 0.f, 0.f, 1.f);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
        window->swap();
        if (!reportedFirst) {
            reportedFirst = true;
            if (std::getenv("PARKADE_REPORT_FIRST_FRAME"))
                std::cout << "first-frame-ns " << monotonicNanos() << std::endl;
        }
        const auto end = Clock::now();
        const double since = std::chrono::duration<double>(end - runStart).count();
        if (since >= 1.0) frames.push_back(std::chrono::duration<double>(end - start).count());
        if (reportAfter > 0 && since >= reportAfter) {
            std::sort(frames.begin(), frames.end());
            auto at = [&](double q) {
                if (frames.empty()) return 0.0;
                return 1000.0 * frames[std::min(frames.size() - 1,
                                                static_cast<std::size_t>(
                                                    q * static_cast<double>(frames.size())))];
            };
            std::cout << "frames " << frames.size() << " drawn " << frames.size()
                      << " frame-ms-median " << at(0.5) << " frame-ms-p95 " << at(0.95)
                      << std::endl;
            quit = true;
        }
        pacer.wait();
    }
    return 0;
}

std::string levelScript() {
    const std::string file = "/tmp/parkade-bench-perf-level.con";
    std::ofstream out(file);
    out << "pref string thisModeSelected Modern\n"
           "set field MenuManager.levelselectionnumber 1\n"
           "scene Gameplay\n";
    return file;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc == 2 && !std::strcmp(argv[1], "--bare-window")) return bareWindow();
    benchDataDir();  // named here, by this process, before any case is started
    std::string only;
    for (int i = 1; i + 1 < argc; i += 2)
        if (!std::strcmp(argv[i], "--case")) only = argv[i + 1];
    const std::vector<Case> cases = {
        {"bare window", {}, true},
        {"menu", {"--scene", "MainMenu"}},
        {"menu after splash", {}, false, kSplashIdleFrom},
        {"level (Modern 1)", {"--scene", "MainMenu", "--console", levelScript()}},
        {"test drive", {"--scene", "TestDrive"}},
    };
    const char* threads = std::getenv("LP_NUM_THREADS");
    std::printf(
        "Window 1280x720, LP_NUM_THREADS=%s; CPU from %.0f s to %.0f s after start "
        "(after the splash: from %.0f s), memory at %.0f s\n",
        threads ? threads : "(unset)", kIdleFrom, kIdleTo, kSplashIdleFrom, kMemoryAt);
    std::printf("%-20s %12s %10s %9s %11s %9s %13s %10s %11s\n", "case", "first frame", "resident",
                "CPU", "frame med", "p95", "frames/drawn", "fragments", "all drawn");
    std::vector<std::pair<std::string, Result>> results;
    for (const Case& c : cases) {
        if (!only.empty() && c.name != only && c.name != "bare window") continue;
        const Result r = measure(c, argv[0]);
        std::printf(
            "%-20s %9.0f ms %7.1f MB %8.1f%% %8.2f ms %6.2f ms %6d/%-6d %7.2f sc %8.2f ms\n",
            c.name.c_str(), r.firstFrameMs, r.memoryMb, r.cpuPercent, r.frameMedian, r.frameP95,
            r.frames, r.drawn, r.fragmentScreens, r.drawnFrameMedian);
        std::fflush(stdout);
        results.emplace_back(c.name, r);
    }
    auto find = [&](const std::string& name) -> const Result* {
        for (auto& [n, r] : results)
            if (n == name) return &r;
        return nullptr;
    };
    const Result* bare = find("bare window");
    const Result* menu = find("menu");
    const Result* level = find("level (Modern 1)");
    if (bare && menu) {
        std::printf("menu memory / bare window      %6.2f  (target at most 1.15)\n",
                    menu->memoryMb / bare->memoryMb);
        auto caseNamed = [&](const std::string& name) {
            return *std::find_if(cases.begin(), cases.end(),
                                 [&](const Case& c) { return c.name == name; });
        };
        std::printf(
            "menu first frame - bare window %6.0f ms (target at most 50 ms; median of 5 "
            "pairs of starts)\n",
            firstFrameGap(caseNamed("bare window"), caseNamed("menu"), argv[0]));
        std::printf("menu fragments per drawn frame %6.2f screens (target at most 1.2)\n",
                    menu->fragmentScreens);
        std::printf(
            "menu CPU, %% of one core       %6.1f  (target at most half the peer's "
            "33-38)\n",
            menu->cpuPercent);
    }
    if (level)
        std::printf("level frame median / p95       %5.2f / %5.2f ms (targets under 8 / 12)\n",
                    level->frameMedian, level->frameP95);
    std::filesystem::remove_all(benchDataDir());
    return 0;
}
