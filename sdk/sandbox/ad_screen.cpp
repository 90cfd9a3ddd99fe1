/*
 * Keeps banners, native panels and at most one open full-screen ad behind one mutex, and answers
 * what can be seen of them. Banners and panels stay under their id until removed; the full-screen
 * ad is started by openFullScreen, aged by advance, and ended by advance or close. Queries hand
 * out copies, so callers hold nothing that points into the guarded state. An ended ad comes back
 * as its end handler plus its outcome, leaving the caller to run the handler once the lock is
 * released.
 */
#include "sdk/sandbox/ad_screen.h"

namespace sdk {
namespace {

bool matches(std::optional<AdNetwork> wantN, std::optional<AdFormat> wantF, AdNetwork n,
             AdFormat f) {
    return (!wantN || *wantN == n) && (!wantF || *wantF == f);
}

}  // namespace

int AdScreen::addBanner(BannerState state) {
    std::lock_guard lock(mutex_);
    // Banners and panels draw from the same counter and clear() does not rewind it, so a stale id
    // does not come to name a newer entry.
    const int id = nextId_++;
    banners_[id] = std::move(state);
    return id;
}

void AdScreen::updateBanner(int id, const std::function<void(BannerState&)>& change) {
    std::lock_guard lock(mutex_);
    // The callback runs with the mutex held, and std::mutex is not recursive, so it must not call
    // back into this AdScreen.
    if (auto it = banners_.find(id); it != banners_.end()) change(it->second);
}

void AdScreen::removeBanner(int id) {
    std::lock_guard lock(mutex_);
    banners_.erase(id);
}

std::optional<BannerState> AdScreen::banner(int id) const {
    std::lock_guard lock(mutex_);
    auto it = banners_.find(id);
    if (it == banners_.end()) return std::nullopt;
    return it->second;
}

std::vector<BannerOnScreen> AdScreen::visibleBanners(int screenWidth, int screenHeight) const {
    std::lock_guard lock(mutex_);
    std::vector<BannerOnScreen> out;
    for (const auto& [id, b] : banners_)
        if (b.visible && b.loaded)
            out.push_back(
                {id, b, BannerLayout::place(b.size, b.placement, screenWidth, screenHeight)});
    return out;
}

bool AdScreen::openFullScreen(FullScreenDef def) {
    std::lock_guard lock(mutex_);
    if (open_) return false;
    open_ = OpenView{std::move(def), 0};
    return true;
}

std::optional<FullScreenOnScreen> AdScreen::fullScreen() const {
    std::lock_guard lock(mutex_);
    if (!open_) return std::nullopt;
    const FullScreenDef& d = open_->def;
    return FullScreenOnScreen{d.network, d.format, d.unit, open_->elapsed, d.viewLength, d.test};
}

EndedView AdScreen::endOf(OpenView& view, ViewEnd end) {
    return EndedView{std::move(view.def.onEnd), end};
}

std::optional<EndedView> AdScreen::advance(double dt, bool autoEnd) {
    std::lock_guard lock(mutex_);
    if (!open_) return std::nullopt;
    open_->elapsed += dt;
    // The 1e-9 absorbs rounding: ten steps of 0.1 add up to 0.9999999999999999, which still ends a
    // view of length 1. Without autoEnd the time keeps adding up and the view stays open.
    if (!autoEnd || open_->elapsed + 1e-9 < open_->def.viewLength) return std::nullopt;
    // The handler is moved out first, because reset() destroys the view that owns it.
    EndedView ended = endOf(*open_, open_->def.end);
    open_.reset();
    return ended;
}

std::optional<EndedView> AdScreen::close() {
    std::lock_guard lock(mutex_);
    if (!open_) return std::nullopt;
    const bool early = open_->elapsed + 1e-9 < open_->def.viewLength;
    EndedView ended = endOf(*open_, early ? ViewEnd::Skip : open_->def.end);
    open_.reset();
    return ended;
}

int AdScreen::addPanel(AdNetwork network, std::string unit, std::function<bool()> onScreen) {
    std::lock_guard lock(mutex_);
    const int id = nextId_++;
    panels_[id] = Panel{network, std::move(unit), std::move(onScreen)};
    return id;
}

void AdScreen::removePanel(int id) {
    std::lock_guard lock(mutex_);
    panels_.erase(id);
}

bool AdScreen::isShowing(std::optional<AdNetwork> network, std::optional<AdFormat> format) const {
    // Panel checks are copied here and run after the lock is released, so a check may itself use
    // this AdScreen without deadlock.
    std::vector<std::function<bool()>> checks;
    {
        std::lock_guard lock(mutex_);
        if (open_ && matches(network, format, open_->def.network, open_->def.format)) return true;
        for (const auto& [id, b] : banners_)
            if (b.visible && b.loaded && matches(network, format, b.network, b.format)) return true;
        for (const auto& [id, p] : panels_)
            if (matches(network, format, p.network, AdFormat::Native)) checks.push_back(p.onScreen);
    }
    for (auto& check : checks)
        if (check && check()) return true;
    return false;
}

void AdScreen::clear() {
    std::lock_guard lock(mutex_);
    banners_.clear();
    panels_.clear();
    // An open ad is dropped along with its end handler, which is not run from here.
    open_.reset();
}

}  // namespace sdk
