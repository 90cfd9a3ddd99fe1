#pragma once
// ConsoleOverlay: the in-game developer console. F1 or the key left of 1 opens it over the
// game; it takes the automation console's commands (see `help`), runs each line between
// frames and prints what the command answered. Warnings and errors of the log show there
// too. Enter runs, Up/Down walk the history, Page Up/Down scroll, Escape closes.

#include <SDL2/SDL.h>

#include <deque>
#include <mutex>
#include <string>
#include <vector>

#include "engine/render/overlay.h"

namespace engine {
class Console;
class ConsoleContext;
}  // namespace engine

namespace app {

class ConsoleOverlay : public engine::OverlaySource {
  public:
    ConsoleOverlay();
    ~ConsoleOverlay() override;
    ConsoleOverlay(const ConsoleOverlay&) = delete;
    ConsoleOverlay& operator=(const ConsoleOverlay&) = delete;

    bool isOpen() const { return open_; }
    void setOpen(bool open);
    /// Takes the keys it uses; true when the event is consumed.
    bool handleEvent(const SDL_Event& e);
    /// Runs the lines typed since the last call (between frames).
    void runPending(engine::Console& console, engine::ConsoleContext& ctx);
    /// Queues a line as if it had been typed and entered.
    void enter(const std::string& line) { pending_.push_back(line); }
    void print(const std::string& text);

    void collectOverlay(std::vector<engine::OverlayItem>& out) override;

  private:
    void submit();
    void recall(int step);

    bool open_ = false;
    std::string input_;
    std::vector<std::string> history_;
    int historyAt_ = 0;
    int scroll_ = 0;
    std::vector<std::string> pending_;
    mutable std::mutex mutex_;  // lines arrive from the log on any thread
    std::deque<std::string> lines_;
    int sinkId_ = 0;
};

}  // namespace app
