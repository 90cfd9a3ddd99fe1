/*
 * Typed text gathers in input_, Enter moves it to the pending_ queue, and runPending executes the
 * queue and prints the answers into lines_, whose tail collectOverlay draws. Log warnings and
 * errors reach lines_ through a sink, possibly from other threads, so lines_ is touched under the
 * mutex. The other fields have no lock and belong to the thread that handles events and frames.
 */
#include "app/console_overlay.h"

#include <algorithm>
#include <sstream>

#include "engine/console/console.h"
#include "engine/core/log.h"
#include "engine/core/screen.h"

namespace app {
namespace {

constexpr std::size_t kMaxLines = 400;
// Text size in pixels; a row takes 1.25 times this, 20 px.
constexpr float kLinePx = 16.f;

// Scancodes name a key's position, so the toggle stays in place under other keyboard layouts.
bool isToggleKey(SDL_Scancode c) {
    return c == SDL_SCANCODE_F1 || c == SDL_SCANCODE_GRAVE;
}

}  // namespace

ConsoleOverlay::ConsoleOverlay() {
    // The sink holds `this`, so the object must stay at its address until the destructor removes
    // the sink.
    sinkId_ = engine::Log::addSink([this](const engine::LogLine& l) {
        if (l.level != engine::LogLevel::Info)
            print(std::string(engine::logLevelName(l.level)) + ": " + l.text);
    });
    print("Developer console: type help for the commands.");
}

ConsoleOverlay::~ConsoleOverlay() {
    engine::Log::removeSink(sinkId_);
}

// Text input is switched along with the panel because typed characters arrive as SDL_TEXTINPUT
// events. An unfinished line is still there after reopening.
void ConsoleOverlay::setOpen(bool open) {
    open_ = open;
    if (open)
        SDL_StartTextInput();
    else
        SDL_StopTextInput();
}

// Stores one entry per text line, so an entry is one drawn row. Empty text adds nothing. The lock
// spans the whole text, so output from two threads does not mix line by line.
void ConsoleOverlay::print(const std::string& text) {
    std::lock_guard lock(mutex_);
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) {
        lines_.push_back(line);
        if (lines_.size() > kMaxLines) lines_.pop_front();
    }
}

void ConsoleOverlay::submit() {
    if (input_.empty()) return;
    pending_.push_back(input_);
    // A line entered twice in a row is remembered once. historyAt_ then points one past the newest
    // entry, which stands for a fresh prompt.
    if (history_.empty() || history_.back() != input_) history_.push_back(input_);
    historyAt_ = static_cast<int>(history_.size());
    input_.clear();
    scroll_ = 0;
}

// With 3 entries the position runs from 0 to 3: Up from 3 recalls entry 2, the newest, and Down
// from there returns to 3 and an empty prompt. Text typed but not entered is replaced.
void ConsoleOverlay::recall(int step) {
    if (history_.empty()) return;
    historyAt_ = std::clamp(historyAt_ + step, 0, static_cast<int>(history_.size()));
    input_ = historyAt_ < static_cast<int>(history_.size())
                 ? history_[static_cast<std::size_t>(historyAt_)]
                 : "";
}

bool ConsoleOverlay::handleEvent(const SDL_Event& e) {
    // Tested before open_, since this key must also work while the console is closed. Repeats are
    // consumed without toggling, so holding the key does not make the panel flicker.
    if (e.type == SDL_KEYDOWN && isToggleKey(e.key.keysym.scancode)) {
        if (e.key.repeat == 0) setOpen(!open_);
        return true;
    }
    if (!open_) return false;
    if (e.type == SDL_TEXTINPUT) {
        const std::string t = e.text.text;
        // The key that opens the console can also produce a text event; without this test its
        // character would land in the prompt.
        if (t != "`" && t != "~") input_ += t;
        return true;
    }
    if (e.type == SDL_KEYUP) return true;
    // Mouse, window and other events stay available to the caller even while the console is open.
    if (e.type != SDL_KEYDOWN) return false;
    switch (e.key.keysym.scancode) {
        case SDL_SCANCODE_RETURN:
        case SDL_SCANCODE_KP_ENTER:
            submit();
            break;
        case SDL_SCANCODE_BACKSPACE:
            // Drop the whole last UTF-8 character.
            while (!input_.empty() && (static_cast<unsigned char>(input_.back()) & 0xC0) == 0x80)
                input_.pop_back();
            // Removes the lead byte after the loop has taken the continuation bytes: for é (C3 A9)
            // the loop drops A9 and this drops C3. For ASCII this is the sole step.
            if (!input_.empty()) input_.pop_back();
            break;
        case SDL_SCANCODE_UP:
            recall(-1);
            break;
        case SDL_SCANCODE_DOWN:
            recall(1);
            break;
        case SDL_SCANCODE_PAGEUP:
            scroll_ += 10;
            break;
        case SDL_SCANCODE_PAGEDOWN:
            scroll_ = std::max(0, scroll_ - 10);
            break;
        case SDL_SCANCODE_ESCAPE:
            setOpen(false);
            break;
        default:
            break;
    }
    // Keys without a case above count as consumed too.
    return true;
}

void ConsoleOverlay::runPending(engine::Console& console, engine::ConsoleContext& ctx) {
    // The queue is emptied before the first line runs, so a line that a command queues waits for
    // the next call and cannot disturb this loop.
    auto lines = std::move(pending_);
    pending_.clear();
    for (const std::string& line : lines) {
        print("> " + line);
        // No lock is held here: a warning logged by the command can come back through the sink
        // into print, which takes the mutex itself.
        const engine::CommandResult r = console.execute(ctx, line);
        if (!r.message.empty())
            print(r.ok ? r.message : "failed: " + r.message);
        else if (!r.ok)
            print("failed");
        // A failed line also reaches the log, so a run from a file can be judged from it.
        if (!r.ok) engine::Log::warning("console line failed: " + line + ": " + r.message);
    }
}

void ConsoleOverlay::collectOverlay(std::vector<engine::OverlayItem>& out) {
    if (!open_) return;
    const float w = static_cast<float>(engine::Screen::width());
    // 45% of the window's height, but at least 96 px: a 720 px window gives 324.
    const float h = std::max(static_cast<float>(engine::Screen::height()) * 0.45f, kLinePx * 6.f);
    engine::OverlayItem panel;
    panel.rect = engine::Rect{{0.f, 0.f}, {w, h}};
    panel.color = {0.03f, 0.04f, 0.06f, 0.88f};
    out.push_back(panel);
    const float lineH = kLinePx * 1.25f;
    // The 1.6 rows taken off leave room for the prompt: at 324 px, (324 - 32) / 20 gives 14 rows.
    const int rows = std::max(1, static_cast<int>((h - lineH * 1.6f) / lineH));
    std::string text;
    {
        std::lock_guard lock(mutex_);
        const int total = static_cast<int>(lines_.size());
        // scroll_ counts lines back from the newest: with 100 lines, 14 rows and a scroll of 10,
        // end is 90 and entries 76 to 89 are shown.
        const int end = std::max(0, total - scroll_);
        for (int i = std::max(0, end - rows); i < end; ++i)
            text += lines_[static_cast<std::size_t>(i)] + "\n";
    }
    engine::OverlayItem body;
    body.kind = engine::OverlayItem::Kind::Label;
    body.rect = engine::Rect{{4.f, 4.f}, {w - 4.f, h - lineH * 1.4f}};
    body.color = {0.f, 0.f, 0.f, 0.f};
    body.text = text;
    body.textSize = kLinePx;
    body.textColor = {0.82f, 0.88f, 0.82f, 1.f};
    body.align = engine::TextAlign::LowerLeft;
    body.monospace = true;
    out.push_back(body);
    // Copied to share the body's font settings; what differs is set below.
    engine::OverlayItem prompt = body;
    prompt.rect = engine::Rect{{4.f, h - lineH * 1.3f}, {w - 4.f, h - 2.f}};
    prompt.color = {0.1f, 0.12f, 0.16f, 1.f};
    prompt.text = "> " + input_ + "_";
    prompt.textColor = {1.f, 0.9f, 0.5f, 1.f};
    prompt.align = engine::TextAlign::MiddleLeft;
    out.push_back(prompt);
}

}  // namespace app
