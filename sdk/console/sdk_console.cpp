/*
 * Lets console scripts steer the simulated network, clock, app state, remote config and ads, and
 * check which ads are or were on screen. addServiceCommands ties each name to a handler, which
 * gets the split words: a command's own arguments start at a[1], an expectation's at a[2].
 * Handlers check the word count and values before they change anything, and answer with the usage
 * text when these don't fit. The ad commands edit the AdSandbox configuration or ledger, and the
 * expectations read the same sandbox back.
 */
#include "sdk/console/sdk_console.h"

#include <cstdint>
#include <optional>
#include <string_view>

#include <nlohmann/json.hpp>

#include "engine/console/command_helpers.h"
#include "engine/console/console.h"
#include "engine/core/engine.h"
#include "engine/core/screen.h"
#include "engine/platform/app_state.h"
#include "engine/platform/local_clock.h"
#include "engine/platform/reachability.h"
#include "engine/platform/safe_json.h"
#include "engine/ui/ui_screen_items.h"
#include "sdk/remoteconfig/remote_config_service.h"
#include "sdk/sandbox/ad_sandbox.h"

namespace sdk {
namespace {

using engine::CommandArgs;
using engine::CommandResult;
using engine::ConsoleContext;

constexpr const char* kNetUsage = "net online|offline|auto";
constexpr const char* kRemoteUsage =
    "remote KEY JSON | remote clear | remote outcome success|failure|throttled|pending";
constexpr const char* kAdsUsage =
    "ads fill NETWORK FORMAT yes|no | ads latency SECONDS | ads view complete|skip | "
    "ads view-length SECONDS | ads close | ads clear";
constexpr const char* kClockUsage =
    "clock YYYY-MM-DD HH:MM:SS | clock advance DURATION (e.g. 23h59m, 24h, -1d, 90s) | "
    "clock system";
constexpr const char* kAppUsage = "app background|foreground";
constexpr const char* kShowingUsage = "expect showing NETWORK|* FORMAT|* yes|no";
constexpr const char* kShownUsage = "expect shown NETWORK|* FORMAT|* N";

// "*" is any; nullopt inside means any, an empty outer optional a bad name.
template <class E>
std::optional<std::optional<E>> anyOr(const std::string& s,
                                      std::optional<E> (*parse)(std::string_view)) {
    // The inner optional is spelled out because a plain std::nullopt here would empty the outer
    // one and so turn "any" into "bad name".
    if (s == "*") return std::optional<E>();
    if (auto v = parse(s)) return std::optional<E>(*v);
    return std::nullopt;
}

std::optional<double> secondsArg(const std::string& s) {
    auto d = engine::parseDouble(s);
    // Written as !(d >= 0) so that NaN, which fails every comparison, is refused along with
    // negatives. 0 and 3600 are both accepted.
    if (!d || !(*d >= 0) || *d > 3600) return std::nullopt;
    return d;
}

CommandResult net(ConsoleContext&, const CommandArgs& a) {
    if (a.size() != 2) return engine::usageError(kNetUsage);
    // The override has three states: forced on, forced off, and an empty optional that lifts it.
    if (a[1] == "online")
        engine::Reachability::setOverride(true);
    else if (a[1] == "offline")
        engine::Reachability::setOverride(false);
    else if (a[1] == "auto")
        engine::Reachability::setOverride(std::nullopt);
    else
        return engine::usageError(kNetUsage);
    return CommandResult::success();
}

// "1d2h3m4s", "-2h", "90" (seconds): the seconds it names.
std::optional<std::int64_t> durationArg(std::string_view text) {
    // A leading sign covers the whole sum, not just the first part: "-1h30m" is -5400. A sign with
    // nothing after it is refused.
    bool negative = false;
    if (!text.empty() && (text[0] == '-' || text[0] == '+')) {
        negative = text[0] == '-';
        text.remove_prefix(1);
    }
    if (text.empty()) return std::nullopt;
    std::int64_t total = 0, number = 0;
    bool digits = false;
    for (char c : text) {
        if (c >= '0' && c <= '9') {
            number = number * 10 + (c - '0');
            // Checked after every digit, so number is refused long before it could overflow 64
            // bits. The largest value let through, 3153600000, still fits when multiplied by 86400
            // for days.
            if (number > 100LL * 365 * 86400) return std::nullopt;
            digits = true;
            continue;
        }
        const std::int64_t unit = c == 'd'   ? 86400
                                  : c == 'h' ? 3600
                                  : c == 'm' ? 60
                                  : c == 's' ? 1
                                             : 0;
        // Refuses an unknown letter as well as a unit without a number of its own, such as "h" or
        // the second h in "5hh".
        if (!unit || !digits) return std::nullopt;
        // Parts simply add up, in any order: "23h59m" is 23 * 3600 + 59 * 60 = 86340, and "59m23h"
        // gives the same.
        total += number * unit;
        number = 0;
        digits = false;
    }
    // Digits left without a unit count as seconds, so "1m30" is 60 + 30 = 90. After a unit number
    // is 0 and this adds nothing.
    total += number;  // trailing plain seconds
    return negative ? -total : total;
}

// The device's local clock: set to a moment (it stands there), moved, or given back.
CommandResult clock(ConsoleContext&, const CommandArgs& a) {
    if (a.size() == 2 && a[1] == "system") {
        engine::LocalClock::set(std::nullopt);
        return CommandResult::success();
    }
    // Must come before the date form below, which also has three words and would try to read
    // "advance" as a date.
    if (a.size() == 3 && a[1] == "advance") {
        auto seconds = durationArg(a[2]);
        if (!seconds) return engine::usageError(kClockUsage);
        engine::LocalClock::advance(*seconds);
        return CommandResult::success();
    }
    if (a.size() == 3) {
        auto t = engine::LocalClock::parse(a[1] + " " + a[2]);
        // The shape was right but the moment was not, so the answer names the text instead of
        // repeating the usage.
        if (!t)
            return CommandResult::failure("not a real local date and time: " + a[1] + " " + a[2]);
        engine::LocalClock::set(*t);
        return CommandResult::success();
    }
    return engine::usageError(kClockUsage);
}

// The app going to the background or coming back, as the window's focus does.
CommandResult app(ConsoleContext&, const CommandArgs& a) {
    if (a.size() != 2 || (a[1] != "background" && a[1] != "foreground"))
        return engine::usageError(kAppUsage);
    engine::AppStateEvents::raise(a[1] == "background" ? engine::AppState::Background
                                                       : engine::AppState::Foreground);
    return CommandResult::success();
}

// A token that looks like JSON must be JSON; any other is a text.
std::optional<nlohmann::json> remoteValue(const std::string& token, std::string& error) {
    if (auto v = engine::SafeJson::parse(token, error)) return v;
    const char c = token.empty() ? '\0' : token[0];
    // A broken token that starts like JSON is refused with the parser's error, so that a slip in
    // {"a":1 is not stored as a string. A token such as hello fails to parse too, but becomes the
    // text "hello".
    const bool looksLikeJson =
        c == '{' || c == '[' || c == '"' || c == '-' || (c >= '0' && c <= '9');
    if (looksLikeJson) return std::nullopt;
    return nlohmann::json(token);
}

CommandResult remote(ConsoleContext&, const CommandArgs& a) {
    auto& service = remoteconfig::RemoteConfigService::instance();
    if (a.size() == 2 && a[1] == "clear") {
        service.clear();
        return CommandResult::success();
    }
    // Taken before the general form, so a key called "outcome" cannot be set from here. A key
    // called "clear" can, because the clear command has only two words.
    if (a.size() == 3 && a[1] == "outcome") {
        auto outcome = remoteconfig::parseOutcome(a[2]);
        if (!outcome) return engine::usageError(kRemoteUsage);
        service.setOutcome(*outcome);
        return CommandResult::success();
    }
    if (a.size() != 3) return engine::usageError(kRemoteUsage);
    std::string error;
    auto value = remoteValue(a[2], error);
    if (!value) return CommandResult::failure("remote " + a[1] + ": " + error);
    service.setKey(a[1], *value);
    return CommandResult::success();
}

CommandResult adsFill(const CommandArgs& a) {
    auto network = anyOr(a[2], parseNetwork);
    auto format = anyOr(a[3], parseFormat);
    auto fill = engine::parseBoolWord(a[4]);
    if (!network || !format || !fill) return engine::usageError(kAdsUsage);
    // The names are checked first, so a bad one leaves the configuration as it was.
    AdSandbox::instance().edit([&](SandboxConfig& c) {
        for (int n = 0; n < kNetworkCount; ++n)
            for (int f = 0; f < kFormatCount; ++f)
                if ((!*network || static_cast<int>(**network) == n) &&
                    (!*format || static_cast<int>(**format) == f))
                    c.networks[n].formats[f].fillRate = *fill ? 1 : 0;
    });
    return CommandResult::success();
}

// Applies a change to every network's every format.
void editAll(const std::function<void(FormatBehaviour&)>& change) {
    // The whole sweep happens inside one edit call, instead of one call for each network and
    // format.
    AdSandbox::instance().edit([&](SandboxConfig& c) {
        for (auto& n : c.networks)
            for (auto& f : n.formats) change(f);
    });
}

CommandResult ads(ConsoleContext&, const CommandArgs& a) {
    if (a.size() == 5 && a[1] == "fill") return adsFill(a);
    if (a.size() == 2 && a[1] == "clear") {
        AdSandbox::instance().ledger().clear();
        return CommandResult::success();
    }
    // As the player's close (or skip) button on the open full-screen ad.
    if (a.size() == 2 && a[1] == "close") {
        AdSandbox::instance().closeFullScreen();
        return CommandResult::success();
    }
    // The forms with two or five words are dealt with above; what remains takes exactly one value:
    // view, latency or view-length.
    if (a.size() != 3) return engine::usageError(kAdsUsage);
    if (a[1] == "view") {
        if (a[2] != "complete" && a[2] != "skip") return engine::usageError(kAdsUsage);
        const ViewEnd end = a[2] == "complete" ? ViewEnd::Complete : ViewEnd::Skip;
        editAll([end](FormatBehaviour& f) { f.viewEnd = end; });
        return CommandResult::success();
    }
    // Parsed before the subcommand is known to be valid, which does no harm because either mistake
    // gets the same usage error.
    auto seconds = secondsArg(a[2]);
    if (!seconds) return engine::usageError(kAdsUsage);
    if (a[1] == "latency")
        editAll([s = *seconds](FormatBehaviour& f) { f.latencyMin = f.latencyMax = s; });
    else if (a[1] == "view-length")
        editAll([s = *seconds](FormatBehaviour& f) { f.viewLength = s; });
    else
        return engine::usageError(kAdsUsage);
    return CommandResult::success();
}

// Names the kind in failure messages just as the script wrote it, stars included. Callers must
// have checked the word count, since a[2] and a[3] are read directly.
std::string kindText(const CommandArgs& a) {
    return a[2] + " " + a[3];
}

CommandResult expectShowing(ConsoleContext&, const CommandArgs& a) {
    if (a.size() != 5) return engine::usageError(kShowingUsage);
    auto network = anyOr(a[2], parseNetwork);
    auto format = anyOr(a[3], parseFormat);
    auto want = engine::parseBoolWord(a[4]);
    if (!network || !format || !want) return engine::usageError(kShowingUsage);
    // An empty inner optional passes on as "any", so "* *" with "no" demands that no ad of any
    // kind is showing.
    const bool showing = AdSandbox::instance().screen().isShowing(*network, *format);
    if (showing == *want) return CommandResult::success();
    return engine::expected(kindText(a) + (*want ? " showing" : " not showing"),
                            showing ? "one on screen" : "none on screen");
}

CommandResult expectShown(ConsoleContext&, const CommandArgs& a) {
    if (a.size() != 5) return engine::usageError(kShownUsage);
    auto network = anyOr(a[2], parseNetwork);
    auto format = anyOr(a[3], parseFormat);
    auto want = engine::parseInt(a[4]);
    if (!network || !format || !want) return engine::usageError(kShownUsage);
    // Counts the Show entries in the ledger, which "ads clear" empties; a script can clear first
    // to count from a known point. The number must match exactly: 3 shows fail an expected 2.
    const int shown = AdSandbox::instance().ledger().count(LedgerKind::Show, *network, *format);
    if (shown == *want) return CommandResult::success();
    return engine::expected(engine::cat(*want, " shows of ", kindText(a)), engine::cat(shown));
}

constexpr const char* kAdsClearUsage = "expect ads-clear [WIDTHxHEIGHT…]";

// For messages only: the casts drop fractions, so a left edge of 10.9 is printed as 10.
std::string describe(const engine::Rect& r) {
    return engine::cat(static_cast<int>(r.min.x), ",", static_cast<int>(r.min.y), " ",
                       static_cast<int>(r.size().x), "x", static_cast<int>(r.size().y));
}

// Turns origin and size into two corners: x 10 with width 320 becomes 10 to 330.
engine::Rect screenRect(const PixelRect& r) {
    return {{static_cast<float>(r.x), static_cast<float>(r.y)},
            {static_cast<float>(r.x + r.width), static_cast<float>(r.y + r.height)}};
}

// What lies under the banners and rectangles on screen now, laid out for a w x h screen.
std::vector<std::string> coveredOn(engine::Engine& engine, int w, int h) {
    // The screen size is global, so it is changed just long enough to collect the items and then
    // put back. The banners below get w and h as arguments and do not depend on it.
    const int oldW = engine::Screen::width(), oldH = engine::Screen::height();
    engine::Screen::setSize(w, h);
    const auto items = engine::uiScreenItems(engine);
    engine::Screen::setSize(oldW, oldH);
    std::vector<std::string> covered;
    for (const BannerOnScreen& b : AdSandbox::instance().screen().visibleBanners(w, h)) {
        const engine::Rect ad = screenRect(b.rect);
        // A custom height is reported as "top", because it is measured from the top edge.
        const char* where =
            b.state.placement.top ? "top" : screenPositionName(b.state.placement.position);
        for (const engine::UiScreenItem& item : items)
            if (engine::overlapArea(ad, item.screen) > 0.f)
                covered.push_back(engine::cat(
                    item.entity->path(),
                    item.kind == engine::UiScreenItem::Kind::Text ? " (text " : " (control ",
                    describe(item.screen), ") under the ", formatName(b.state.format), " at ",
                    where, " (", describe(ad), ") on ", w, "x", h));
    }
    return covered;
}

// No control a player can press and no text they read lies under a banner or rectangle on
// screen now, on each screen size given (the current one by default). Full-screen ads cover
// the game by design and are left out.
CommandResult expectAdsClear(ConsoleContext& ctx, const CommandArgs& a) {
    std::vector<std::pair<int, int>> sizes;
    // The first two words are the expectation itself; the sizes follow, and there may be none.
    for (std::size_t i = 2; i < a.size(); ++i) {
        const auto x = a[i].find('x');
        auto w = engine::parseInt(std::string_view(a[i]).substr(0, x));
        // Without this test, npos + 1 would wrap to 0 and "320" would be read as 320 by 320. As it
        // is, a size with no x has no height and gets the usage error.
        auto h = x == std::string::npos ? std::nullopt
                                        : engine::parseInt(std::string_view(a[i]).substr(x + 1));
        // The limits, 1 to 16384 inclusive, are checked before the casts to int below, so those
        // cannot lose anything.
        if (!w || !h || *w < 1 || *h < 1 || *w > 16384 || *h > 16384)
            return engine::usageError(kAdsClearUsage);
        sizes.emplace_back(static_cast<int>(*w), static_cast<int>(*h));
    }
    if (sizes.empty()) sizes.emplace_back(engine::Screen::width(), engine::Screen::height());
    // Gathers the findings from every size before answering, so one run reports all the overlaps,
    // joined by "; ", instead of stopping at the first.
    std::string list;
    for (auto [w, h] : sizes)
        for (const std::string& c : coveredOn(ctx.engine(), w, h))
            list += (list.empty() ? "" : "; ") + c;
    if (list.empty()) return CommandResult::success();
    return engine::expected("nothing a player needs under the ads", list);
}

}  // namespace

// Call this once the console exists and before a script uses these names. The usage strings are
// the ones the handlers return on error, so the help and the error text stay the same.
void addServiceCommands(engine::Console& console) {
    console.addCommand("net", kNetUsage, net);
    console.addCommand("remote", kRemoteUsage, remote);
    console.addCommand("ads", kAdsUsage, ads);
    console.addCommand("clock", kClockUsage, clock);
    console.addCommand("app", kAppUsage, app);
    console.addExpectation("showing", kShowingUsage, expectShowing);
    console.addExpectation("shown", kShownUsage, expectShown);
    console.addExpectation("ads-clear", kAdsClearUsage, expectAdsClear);
}

}  // namespace sdk
