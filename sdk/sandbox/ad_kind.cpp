/*
 * Turns networks, formats and view ends into short names and back. The parse functions compare
 * against what the name functions return, so each spelling stands in one place and the two
 * directions cannot disagree. Matching is exact and case-sensitive.
 */
#include "sdk/sandbox/ad_kind.h"

namespace sdk {

const char* networkName(AdNetwork n) {
    switch (n) {
        case AdNetwork::MobileAds:
            return "mobileads";
        case AdNetwork::Audience:
            return "audience";
        case AdNetwork::VideoAds:
            return "videoads";
    }
    // Reached by a value outside the enum, such as one cast from a bad int. The parsers try real
    // enumerators alone, so "?" never parses back.
    return "?";
}

const char* formatName(AdFormat f) {
    switch (f) {
        case AdFormat::Banner:
            return "banner";
        case AdFormat::Rectangle:
            return "rectangle";
        case AdFormat::Interstitial:
            return "interstitial";
        case AdFormat::Rewarded:
            return "rewarded";
        case AdFormat::AppOpen:
            return "appopen";
        case AdFormat::Native:
            return "native";
    }
    return "?";
}

const char* viewEndName(ViewEnd e) {
    switch (e) {
        case ViewEnd::Complete:
            return "complete";
        case ViewEnd::Skip:
            return "skip";
        case ViewEnd::Unknown:
            return "unknown";
    }
    return "?";
}

std::optional<AdNetwork> parseNetwork(std::string_view name) {
    // Walking the values by cast needs enumerators numbered from 0 without gaps, and the count
    // kept in step with them.
    for (int i = 0; i < kNetworkCount; ++i)
        if (name == networkName(static_cast<AdNetwork>(i))) return static_cast<AdNetwork>(i);
    return std::nullopt;
}

std::optional<AdFormat> parseFormat(std::string_view name) {
    for (int i = 0; i < kFormatCount; ++i)
        if (name == formatName(static_cast<AdFormat>(i))) return static_cast<AdFormat>(i);
    return std::nullopt;
}

std::optional<ViewEnd> parseViewEnd(std::string_view name) {
    // There is no count constant for ViewEnd, so a new enumerator must be added to this list too.
    for (ViewEnd e : {ViewEnd::Complete, ViewEnd::Skip, ViewEnd::Unknown})
        if (name == viewEndName(e)) return e;
    return std::nullopt;
}

bool isFullScreen(AdFormat f) {
    return f == AdFormat::Interstitial || f == AdFormat::Rewarded || f == AdFormat::AppOpen;
}

}  // namespace sdk
