#pragma once
// WindowSession: the game in a window. It opens the SDL window and its GL context, hands
// the render module the GL backend, the input module SDL's events and the audio module a
// device (after the first frame is shown), then runs the frame loop: capped to the
// display's rate (vsync where there is one, else paced to 60 fps), or, with --frames,
// exactly that many frames as fast as they come, the last saved with --screenshot.
//
// Ads the networks show are drawn over the game and wait for the player's close button
// (headless they end by themselves).
//
// Keys of the window itself: F11 or Alt+Enter toggles full screen; F1 or the key left of 1
// opens the developer console.

#include <SDL2/SDL.h>

#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include "app/ad_overlay.h"
#include "app/console_overlay.h"
#include "app/game_session.h"

namespace engine {
class GlBackend;
class GlWindow;
class SdlInputSource;
class SdlAudioDevice;
}  // namespace engine

namespace app {

class WindowSession {
  public:
    explicit WindowSession(GameSession& session);
    ~WindowSession();
    WindowSession(const WindowSession&) = delete;
    WindowSession& operator=(const WindowSession&) = delete;

    /// Opens the window and plays until the game quits, the window closes or the frames
    /// asked for ran. Returns the process exit code (1 when no window could be had).
    int run();

    /// Seconds each frame of a run with a frame count took from the start of its step to its
    /// end: the frame drawn and handed to the driver, the one before it shown (benchmarks).
    const std::vector<double>& frameSeconds() const { return frameSeconds_; }
    /// Process-wide monotonic time of the first present, in nanoseconds (0 before it).
    long long firstPresentNanos() const { return firstPresentNanos_; }
    /// Runs only clear-and-present frames (the benchmarks' floor), not the game.
    void setEmptyFrames(bool on) { emptyFrames_ = on; }

  private:
    bool openWindow();
    bool onEvent(const SDL_Event& e);
    void updateScreenSize();
    /// One frame; false once the window is to stop (quit, closed, the frames asked for ran).
    bool step();
    bool keepRunning();
    /// With $PARKADE_REPORT_FRAMES_AFTER=S: after S seconds of the run, prints the frame-time
    /// median and 95th percentile of the frames since the first second (and, with
    /// $PARKADE_COUNT_FRAGMENTS, the fragments per drawn frame), and quits.
    void reportFramesWhenDue(double secondsSinceStart, double frameSeconds);
    /// Queues the lines of --console FILE in the open console.
    void typeConsoleFile();
    void present(bool last);
    /// Shows the frame handed to the driver last, if it is not shown yet.
    void presentPending();
    void openAudio();
    bool saveScreenshot();

    GameSession& session_;
    std::unique_ptr<engine::GlWindow> window_;
    std::unique_ptr<engine::SdlInputSource> input_;
    ConsoleOverlay console_;
    AdOverlay ads_;
    bool quit_ = false;
    bool emptyFrames_ = false;
    bool screenshotFailed_ = false;
    bool audioTried_ = false;
    bool closeConsoleWhenDone_ = false;
    int framesRun_ = 0;
    std::vector<double> frameSeconds_;
    long long firstPresentNanos_ = 0;
    std::chrono::steady_clock::time_point runStart_;
    double reportAfter_ = 0.0;  // seconds; 0: no report
    std::vector<double> reportedFrames_;
    int reportedDrawn_ = 0;
    engine::GlBackend* countingBackend_ = nullptr;  // set with $PARKADE_COUNT_FRAGMENTS
    double fragmentsCounted_ = 0.0;
    int framesCounted_ = 0;
    bool drawnLast_ = true;                    // the last frame was drawn
    bool framePending_ = false;                // drawn, handed to the driver, not shown yet
    engine::SdlAudioDevice* audio_ = nullptr;  // owned by the audio module
};

}  // namespace app
