/*
 * Stores what event sources report and ages it between frames. Setters change the state at once,
 * except that ending a touch still in phase Began is queued in heldBackEnds_ until beginFrame().
 * Finished touches stay in the list for the rest of their frame so the game can see them, and
 * beginFrame() then removes them.
 */
#include "engine/input/input_state.h"

#include <algorithm>

namespace engine {

void InputState::beginFrame() {
    keys_.age();
    mouse_.age();
    pad_.age();
    mouseDelta_ = Vec2(0.f);
    scroll_ = 0.f;
    text_.clear();
    // The order matters: old finished touches go first, the rest are reset, and only then are
    // held-back ends applied. Applying them earlier would erase those touches before the game saw
    // them end.
    std::erase_if(touches_, [](const Touch& t) {
        return t.phase == TouchPhase::Ended || t.phase == TouchPhase::Canceled;
    });
    for (Touch& t : touches_) {
        t.phase = TouchPhase::Stationary;
        t.deltaPosition = Vec2(0.f);
    }
    for (const HeldBackEnd& end : heldBackEnds_)
        if (Touch* t = findTouch(end.fingerId)) endTouch(*t, end.position, end.phase);
    heldBackEnds_.clear();
}

void InputState::setKey(Key k, bool down) {
    // Unknown has index 0, a real slot in the set, so the range check in ButtonSet would not
    // reject it.
    if (k != Key::Unknown && k != Key::Count) keys_.set(index(k), down);
}

void InputState::setMouseButton(int b, bool down) {
    if (b >= 0) mouse_.set(static_cast<std::size_t>(b), down);
}

void InputState::setMousePosition(Vec2 p) {
    // The first position sets no delta; otherwise the pointer would seem to jump there from (0,0).
    if (mouseSeen_) mouseDelta_ += p - mousePos_;
    mouseSeen_ = true;
    mousePos_ = p;
}

void InputState::addMouseMotion(Vec2 d) {
    mouseDelta_ += d;
}

Touch* InputState::findTouch(int id) {
    // Finished touches are skipped, so an id used again in the same frame starts a new entry. The
    // pointer is good only until touches_ next grows or shrinks.
    for (Touch& t : touches_)
        if (t.fingerId == id && t.phase != TouchPhase::Ended && t.phase != TouchPhase::Canceled)
            return &t;
    return nullptr;
}

void InputState::touchDown(int id, Vec2 p) {
    if (Touch* t = findTouch(id)) {
        // Down again before a held-back end took effect: the finger stays on (one tap).
        std::erase_if(heldBackEnds_, [id](const HeldBackEnd& e) { return e.fingerId == id; });
        t->position = p;
        return;
    }
    touches_.push_back(Touch{id, p, Vec2(0.f), TouchPhase::Began});
}

void InputState::touchMove(int id, Vec2 p) {
    Touch* t = findTouch(id);
    if (!t) return;
    // Deltas add up over several events: moves from x 10 to 14 and then to 20 give 4 + 6 = 10 for
    // the frame.
    t->deltaPosition += p - t->position;
    t->position = p;
    // A touch that began this frame reports Began until the next frame.
    if (t->phase != TouchPhase::Began) t->phase = TouchPhase::Moved;
}

void InputState::touchUp(int id, Vec2 p) {
    Touch* t = findTouch(id);
    if (!t) return;
    if (t->phase == TouchPhase::Began)
        heldBackEnds_.push_back({id, p, TouchPhase::Ended});
    else
        endTouch(*t, p, TouchPhase::Ended);
}

void InputState::touchCancel(int id) {
    Touch* t = findTouch(id);
    if (!t) return;
    if (t->phase == TouchPhase::Began)
        heldBackEnds_.push_back({id, t->position, TouchPhase::Canceled});
    else
        t->phase = TouchPhase::Canceled;
}

void InputState::endTouch(Touch& t, Vec2 p, TouchPhase phase) {
    t.deltaPosition += p - t.position;
    t.position = p;
    t.phase = phase;
}

void InputState::setPadConnected(bool on, std::string name) {
    padConnected_ = on;
    padName_ = on ? std::move(name) : std::string();
    if (!on) {
        // A controller that has gone sends no releases, so its buttons and axes would otherwise
        // stay stuck at their last values.
        pad_.releaseAll();
        padAxes_.fill(0.f);
    }
}

void InputState::setPadButton(PadButton b, bool down) {
    pad_.set(static_cast<std::size_t>(b), down);
}

void InputState::setPadAxis(PadAxis a, float v) {
    // padAxes_ has no range check of its own, unlike ButtonSet, so Count must be stopped here.
    if (a != PadAxis::Count) padAxes_[static_cast<std::size_t>(a)] = std::clamp(v, -1.f, 1.f);
}

void InputState::releaseAll() {
    keys_.releaseAll();
    mouse_.releaseAll();
    pad_.releaseAll();
    heldBackEnds_.clear();
    // Touches are canceled at once, even those that began this frame, and the next beginFrame()
    // removes them. Queued ends were cleared above because their touches end here.
    for (Touch& t : touches_) t.phase = TouchPhase::Canceled;
}

}  // namespace engine
