/*
 * Recognises the public test ad unit ids and explains why one cannot load a given format.
 */
#include "sdk/mobileads/test_units.h"

#include <string_view>

namespace sdk::mobileads {

bool TestUnits::isTestUnit(const std::string& unitId) {
    return unitId.rfind("ca-app-pub-3940256099942544/", 0) == 0;
}

std::optional<AdFormat> TestUnits::formatOf(const std::string& unitId) {
    if (unitId == Banner) return AdFormat::Banner;
    if (unitId == AppOpen) return AdFormat::AppOpen;
    if (unitId == Interstitial) return AdFormat::Interstitial;
    if (unitId == Rewarded) return AdFormat::Rewarded;
    return std::nullopt;
}

std::string TestUnits::refusal(const std::string& unitId, AdFormat format) {
    if (unitId.empty()) return "Invalid request: the ad unit id is empty.";
    auto made = formatOf(unitId);
    // Ids outside the four known ones get no objection here, even those under the test publisher's
    // prefix.
    if (!made) return {};
    // The banner id also serves rectangles, so that request is compared as Banner; the message
    // below still names the format asked for.
    const AdFormat asked = format == AdFormat::Rectangle ? AdFormat::Banner : format;
    if (*made == asked) return {};
    return std::string("Invalid request: the test unit ") + unitId + " is for " +
           formatName(*made) + " ads, not " + formatName(format) + " ads.";
}

}  // namespace sdk::mobileads
